"""Writes the project descriptors pwa.pwa of the headline and chat bot templates from their files.

Usage: python write_descriptors.py
Run after a build of each template: the published items are the built web
app (asset-manifest.json and public/), its run-time model files and the
icons; the chat topics are the folders of model/chatbot. The page item names
the static page picture thumbnail.html as its Thumbnail. ASCII, CR LF line
ends, no line end after the closing root tag, tabs for indentation.
"""
import json
import os
import sys
from pathlib import Path

TEMPLATES = Path(__file__).resolve().parents[3] / "templates"
PUBLIC_LIST = '"HTML","Manifest","256.png","96.png","64.png","48.png","32.png","favicon.ico","SW","spinner.gif"'
ICONS = ["256.png", "96.png", "64.png", "48.png", "32.png", "512.png", "maskable-512.png"]
PYTHON_UTILS = ["dataset_utils.py", "eval_utils.py", "log_utils.py", "report_utils.py", "model_files.py",
                "text_utils.py", "text_classifier.py"]
# The chat topics in the order the descriptor has always listed them; topics
# a project adds follow in alphabetical order.
TOPIC_ORDER = ["ai", "food", "greetings", "science", "profile", "money", "history"]


class Item:
    def __init__(self, tag, name, file_name, public_path=False, children=(), thumbnail=None):
        self.tag, self.name, self.file_name = tag, name, file_name
        self.public_path, self.children, self.thumbnail = public_path, list(children), thumbnail

    def lines(self, depth):
        pad = "\t" * depth
        lines = [pad + "<%s>" % self.tag, pad + "\t<Name>%s</Name>" % self.name, pad + "\t<Source></Source>",
                 pad + "\t<Path></Path>", pad + "\t<FileName>%s</FileName>" % self.file_name]
        if self.public_path:
            lines.append(pad + "\t<PublicPath></PublicPath>")
        if self.thumbnail:
            lines.append(pad + "\t<Thumbnail>%s</Thumbnail>" % self.thumbnail)
        if self.children:
            lines.append(pad + "\t<list>")
            for child in self.children:
                lines += child.lines(depth + 2)
            lines.append(pad + "\t</list>")
        lines.append(pad + "</%s>" % self.tag)
        return lines


def windows(path):
    return path.replace("/", "\\")


def pub(name, file_name, public_path=True, children=(), thumbnail=None):
    return Item("TPubContainer", name, windows(file_name), public_path, children, thumbnail)


def loc(name, file_name, children=()):
    return Item("TLocContainer", name, windows(file_name), False, children)


def built(path):
    """A published file of the web build, named by its file name."""
    return pub(path.rsplit("/", 1)[-1], path)


def built_files(template):
    """The web build's own files (static/...), as asset-manifest.json lists them."""
    files = json.loads((template / "asset-manifest.json").read_text())["files"].values()
    return sorted(name[2:] for name in files if name.startswith("./static/"))


def page(template, companions_after_manifest):
    manifest = pub("Manifest", "manifest.json", children=[pub(icon, "icons/" + icon) for icon in ICONS])
    return pub("HTML", "index.html", children=[manifest] + companions_after_manifest, thumbnail="thumbnail.html")


def source_items(template):
    """Local items of the web sources: components and utilities, each named by its file's stem."""
    def folder(kind):
        base = template / "src" / kind
        files = sorted(p for p in base.rglob("*.js*") if p.is_file())
        return [loc(p.stem, p.relative_to(template).as_posix()) for p in files]
    return [loc("components", "src/components", folder("components")), loc("utils", "src/utils", folder("utils"))]


def python_utils():
    return [loc(name, "utils/" + name) for name in PYTHON_UTILS]


def descriptor(module, product, build_list, items):
    lines = ['<?xml version="1.0" encoding="US-ASCII"?>', "<TPwaFrame>",
             "\t<PluginModule>%s.dll</PluginModule>" % module, "\t<PluginProduct>%s</PluginProduct>" % product,
             "\t<Source></Source>", "\t<BuildList>%s</BuildList>" % build_list,
             '\t<EditList>"HTML","Manifest","SW"</EditList>', "\t<PublicList>%s</PublicList>" % PUBLIC_LIST, "\t<list>"]
    for item in items:
        lines += item.lines(2)
    lines += ["\t</list>", "</TPwaFrame>"]
    return "\r\n".join(lines)


def titulane():
    template = TEMPLATES / "titulane"
    companions = [pub("favicon.ico", "favicon.ico"), pub("banner.png", "banner.png"), pub("spinner.gif", "spinner.gif"),
                  pub("SW", "service-worker.js"), pub("ASSET", "asset-manifest.json")]
    companions += [built(name) for name in built_files(template)]
    data = Item("THdlContainer", "Data", "data", children=[Item("THdlContainer", "data.csv", "data\\data.csv")])
    models = [pub("group1-shard1of1.bin", "model/group1-shard1of1.bin", False),
              loc("keras_model.h5", "model/keras_model.h5"),
              loc("keras_model_with_dense.h5", "model/keras_model_with_dense.h5"),
              pub("model.json", "model/model.json", False), pub("model_info.json", "model/model_info.json", False),
              pub("dictionary.json", "model/dictionary.json", False), pub("qnet_model.js", "model/qnet_model.js", False),
              loc("qnet_model.nnw", "model/qnet_model.nnw")]
    scripts = [loc("config", "config.py"), loc("generate_dataset", "generate_dataset.py"),
               loc("headlines.py", "headlines.py"), loc("model", "model.py"),
               loc("train_keras_with_qnet.py", "train_keras_with_qnet.py"),
               loc("train_keras_with_dense.py", "train_keras_with_dense.py"), loc("train_all", "train_all.bat")]
    items = [page(template, companions), data] + models + python_utils() + source_items(template) + scripts
    return template, descriptor("titulane", "Headline Classification", '"HTML","train_all"', items)


def topics(template):
    names = [entry["name"] for entry in json.loads((template / "model" / "models.json").read_text())["models"]]
    return [name for name in TOPIC_ORDER if name in names] + sorted(set(names) - set(TOPIC_ORDER))


def parlomat():
    template = TEMPLATES / "parlomat"
    companions = [pub("favicon.ico", "favicon.ico"), pub("SW", "service-worker.js"),
                  pub("asset", "asset-manifest.json"), pub("banner.png", "banner.png"),
                  pub("spinner.gif", "spinner.gif")]
    classification = "model/classification/"
    items = [page(template, companions), pub("models.json", "model/models.json", False),
             pub("group1-shard1of1.bin", classification + "group1-shard1of1.bin", False),
             loc("keras_model.h5", classification + "keras_model.h5"),
             loc("keras_model_with_dense.h5", classification + "keras_model_with_dense.h5"),
             pub("model.json", classification + "model.json", False),
             pub("model_info.json", classification + "model_info.json", False),
             pub("dictionary.json", classification + "dictionary.json", False),
             pub("qnet_model.js", classification + "qnet_model.js", False)]
    for topic in topics(template):
        folder = "model/chatbot/%s/" % topic
        items.append(pub("qnet_model.json", folder + "qnet_model.json", False))
        for network in ("decoder", "encoder"):
            items += [pub("group1-shard1of1.bin", folder + network + "/group1-shard1of1.bin", False),
                      pub("model.json", folder + network + "/model.json", False)]
    items += [built(name) for name in built_files(template)]
    items.append(loc("qnet_model.nnw", classification + "qnet_model.nnw"))
    items += python_utils() + [loc("convert_keras_models.py", "utils/convert_keras_models.py")]
    bot = "TBotContainer"
    items.append(Item(bot, "data", "data", children=[
        Item(bot, "classification", "data\\classification",
             children=[Item(bot, "train_data.csv", "data\\classification\\train_data.csv")]),
        Item(bot, "chatbot", "data\\chatbot", children=[Item(bot, "Train", "data\\chatbot\\train")])]))
    items += source_items(template)
    items += [loc("config", "config.py"), loc("generate_csv", "generate_csv.py"),
              loc("convert_qnet_to_json", "convert_qnet_to_json.js"), loc("model", "model.py"),
              loc("chatbot_data.py", "chatbot_data.py"),
              loc("train_keras_chatbot.py", "train_keras_chatbot.py"),
              loc("train_qnet_chatbot.py", "train_qnet_chatbot.py"),
              loc("train_keras_with_qnet_classification.py", "train_keras_with_qnet_classification.py"),
              loc("predict_with_qnet.py", "predict_with_qnet.py"),
              loc("train_keras", "train_keras_chatbot.bat"), loc("train_qnet", "train_qnet_chatbot.bat"),
              loc("train_all", "train_all.bat")]
    return template, descriptor("parlomat", "Chatbot", '"HTML","train_keras","train_qnet","train_all"', items)


def main(which):
    for make in (titulane, parlomat):
        if which and make.__name__ not in which:
            continue
        template, text = make()
        target = template / "pwa.pwa"
        temporary = target.with_name(".pwa.pwa.tmp")
        temporary.write_bytes(text.encode("ascii"))
        os.replace(temporary, target)
        print("%s written" % target)


if __name__ == "__main__":
    main(sys.argv[1:])
