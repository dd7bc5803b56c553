"""Model files of the training scripts: each written under a temporary name and renamed into place."""
import json
import os

QNET_MODEL = "qnet_model.nnw"
QNET_EXPORT = "qnet_model.js"


def write_json(path, data, indent=4):
    """UTF-8 JSON with four-space indentation (on one line with `indent` None), non-ASCII characters kept."""
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as file:
        json.dump(data, file, indent=indent, ensure_ascii=False)
    os.replace(temporary, path)


def read_json(path):
    with open(path, encoding="utf-8") as file:
        try:
            return json.load(file)
        except json.JSONDecodeError as error:
            raise ValueError("%s:%d: %s" % (path, error.lineno, error.msg)) from None


def save_h5(model, path):
    temporary = path + ".tmp"
    model.save(temporary, save_format="h5")
    os.replace(temporary, path)


def move_into(folder, name):
    """Moves `name` from the project folder into `folder`, replacing an older file; False when it is missing."""
    if not os.path.exists(name):
        return False
    os.replace(name, os.path.join(folder, name))
    return True


def save_engine(pyqnet, handle, folder, commonjs=False):
    """Saves the engine model and its browser export (CommonJS form on request) and moves both into `folder`."""
    print("Save Q-Net .nnw configuration to", pyqnet.save(handle, QNET_MODEL))
    print("Save Q-Net .js configuration to", pyqnet.source(handle, QNET_EXPORT))
    if commonjs:
        pyqnet.commonjs(QNET_EXPORT)
    for name in (QNET_MODEL, QNET_EXPORT):
        move_into(folder, name)
