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
from utils.eval_utils import argmax  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine  # noqa: E402
from utils.qnet_training import (  # noqa: E402
    QNET_LOG,
    TRAINING_TABLE,
    compute_engine,
    read_engine_table,
    table_outputs,
    train_engine,
    write_engine_report,
)

MODEL_INFO = "model_info.json"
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

    right = sum(1 for x, y in zip(xs, ys) if argmax(compute_engine(handle, x)) == argmax(y))
    say("Training accuracy: %s" % (right / len(xs)))
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, get_classes(config.train_images_path), ys,
                            tables=[("Train data", TRAINING_TABLE)])


if __name__ == "__main__":
    main()
