"""Train the engine on the pose feature table: one output, the class index.

Run from the project folder after generate_dataset.js: python train_qnet.py
Writes model/qnet_model.nnw and model/qnet_model.js and moves the class map
model_info.json into model/.
"""
import os
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"

import config  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import read_feature_table  # noqa: E402
from utils.eval_utils import round_result  # noqa: E402
from utils.log_utils import say  # noqa: E402

TRAINING_TABLE = "training_data.csv"
MODEL_INFO = "model_info.json"
QNET_MODEL = "qnet_model.nnw"
QNET_EXPORT = "qnet_model.js"


def column_count(path):
    with open(path, newline="") as table:
        header = table.readline().strip()
    if not header:
        sys.exit("%s:1: no header line: run generate_dataset.js first" % path)
    return len(header.split(","))


def move_into_model_folder(name):
    if not os.path.exists(name):
        return False
    os.replace(name, os.path.join(config.model_path, name))
    return True


def training_accuracy(handle, classes_num):
    """Share of the table's patterns whose rounded output is their class."""
    xs, ys = read_feature_table(TRAINING_TABLE, 1)
    right = sum(1 for x, y in zip(xs, ys) if round_result(pyqnet.compute(handle, x), classes_num) == int(y[0]))
    return right / len(xs)


def main():
    if not os.path.exists(TRAINING_TABLE):
        sys.exit("%s: no such file: run generate_dataset.js first" % TRAINING_TABLE)
    inputs_count = column_count(TRAINING_TABLE) - 1
    print("Inputs count: %s" % inputs_count)
    handle = pyqnet.new(layers=2, inputs=inputs_count, epoch=config.qnet_epochs, outputs=1, intervals=0,
                        autointervals=True)
    if handle < 0:
        sys.exit("Q-Net model not created (%s)." % handle)
    print("Start training Q-Net.")
    pyqnet.load(handle, TRAINING_TABLE)
    print(pyqnet.info(handle))
    say("training the engine: %d features, %d epochs" % (inputs_count, config.qnet_epochs))
    say(pyqnet.train(handle))

    os.makedirs(config.model_path, exist_ok=True)
    print("Save Q-Net .nnw configuration to", pyqnet.save(handle, QNET_MODEL))
    print("Save Q-Net .js configuration to", pyqnet.source(handle, QNET_EXPORT))
    for name in (QNET_MODEL, QNET_EXPORT):
        move_into_model_folder(name)
    if not move_into_model_folder(MODEL_INFO):
        print("File model_info.json not created.")
    say("Training accuracy: %s" % training_accuracy(handle, max(config.classes_num, 1)))


if __name__ == "__main__":
    main()
