"""Train the engine on the emotion feature table that generate_dataset.js wrote.

Run from the project folder: python train_qnet.py
"""
import os
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"

import config  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import get_classes, read_feature_table  # noqa: E402
from utils.eval_utils import argmax, clear_epoch_log_tables, generate_qnet_training_history  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine  # noqa: E402

MODEL_INFO = "model_info.json"
TRAINING_TABLE = "training_data.csv"
# The engine writes one table per epoch beside this name (log/qnet1.csv, ...).
# The folder is shared: the host keeps its build log there.
QNET_LOG = os.path.join("log", "qnet.csv")
QNET_REPORT = "Q-Net (Emotion classification)"


def table_columns(path):
    with open(path, encoding="utf-8") as table:
        header = table.readline().strip().split(",")
    outputs = sum(1 for name in header if name.startswith("out"))
    return len(header), outputs


def train(inputs_count, classes_num):
    handle = pyqnet.new(layers=2, inputs=inputs_count, epoch=config.qnet_epochs, outputs=classes_num,
                        intervals=0, autointervals=True)
    if handle < 0:
        sys.exit("Q-Net model not created (%s)." % handle)
    print("Inputs count: %s" % inputs_count)
    print("Start training Q-Net.")
    pyqnet.load(handle, TRAINING_TABLE)
    print(pyqnet.info(handle))
    say("training the engine: %d features, %d classes, %d epochs" % (inputs_count, classes_num, config.qnet_epochs))
    if config.with_qnet_report:
        clear_epoch_log_tables(QNET_LOG)
        say(pyqnet.train(handle, QNET_LOG))
    else:
        say(pyqnet.train(handle))
    return handle


def main():
    classes_num = config.classes_num
    if not os.path.exists(TRAINING_TABLE):
        sys.exit("%s: not found; run generate_dataset.js first" % TRAINING_TABLE)
    columns, table_outputs = table_columns(TRAINING_TABLE)
    # A table made before class folders were added or removed would train
    # its label columns as features (or features as labels).
    if table_outputs != classes_num:
        sys.exit("%s has %d label columns, but %s has %d class folders: run generate_dataset.js again"
                 % (TRAINING_TABLE, table_outputs, config.train_images_path, classes_num))
    inputs_count = columns - classes_num
    handle = train(inputs_count, classes_num)

    os.makedirs(config.model_path, exist_ok=True)
    save_engine(pyqnet, handle, config.model_path)
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    xs, ys = read_feature_table(TRAINING_TABLE, classes_num)
    labels = [argmax(y) for y in ys]
    predictions = [argmax(pyqnet.compute(handle, x)) for x in xs]
    say("Training accuracy: %s" % (sum(1 for a, b in zip(labels, predictions) if a == b) / len(labels)))

    if config.with_qnet_report:
        from utils.report_utils import create_qnet_report

        history = generate_qnet_training_history(QNET_LOG, ys)
        datasets = [("Train data", labels, predictions)]
        print("Save %s" % create_qnet_report(QNET_REPORT, history, datasets, get_classes(config.train_images_path)))


if __name__ == "__main__":
    main()
