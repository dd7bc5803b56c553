"""Train the engine on the emotion feature table that generate_dataset.js wrote: one output per class.

Run from the project folder: python train_qnet.py
"""
import os
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"

import config  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import get_classes  # noqa: E402
from utils.eval_utils import argmax, generate_qnet_training_history  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine  # noqa: E402
from utils.qnet_training import compute_engine, read_engine_table, table_outputs, train_engine  # noqa: E402

MODEL_INFO = "model_info.json"
TRAINING_TABLE = "training_data.csv"
# The engine writes one table per epoch beside this name (log/qnet1.csv, ...).
# The folder is shared: the host keeps its build log there.
QNET_LOG = os.path.join("log", "qnet.csv")
QNET_REPORT = "Q-Net (Emotion classification)"


def main():
    classes_num = config.classes_num
    # A table made before class folders were added or removed would train
    # its label columns as features (or features as labels).
    outputs = table_outputs(TRAINING_TABLE, "generate_dataset.js")
    if outputs != classes_num:
        sys.exit("%s has %d label columns, but %s has %d class folders: run generate_dataset.js again"
                 % (TRAINING_TABLE, outputs, config.train_images_path, classes_num))
    xs, ys = read_engine_table(TRAINING_TABLE, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, QNET_LOG if config.with_qnet_report else None)

    os.makedirs(config.model_path, exist_ok=True)
    save_engine(pyqnet, handle, config.model_path)
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    labels = [argmax(y) for y in ys]
    predictions = [argmax(compute_engine(handle, x)) for x in xs]
    say("Training accuracy: %s" % (sum(1 for a, b in zip(labels, predictions) if a == b) / len(labels)))

    if config.with_qnet_report:
        from utils.report_utils import create_qnet_report

        history = generate_qnet_training_history(QNET_LOG, ys)
        datasets = [("Train data", labels, predictions)]
        print("Save %s" % create_qnet_report(QNET_REPORT, history, datasets, get_classes(config.train_images_path)))


if __name__ == "__main__":
    main()
