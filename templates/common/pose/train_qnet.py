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
from utils.eval_utils import round_result  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine  # noqa: E402
from utils.qnet_training import compute_engine, read_engine_table, table_outputs, train_engine  # noqa: E402

TRAINING_TABLE = "training_data.csv"
MODEL_INFO = "model_info.json"


def main():
    table_outputs(TRAINING_TABLE, "generate_dataset.js")
    xs, ys = read_engine_table(TRAINING_TABLE, 1)
    handle = train_engine(xs, ys, 1, config.qnet_epochs)

    os.makedirs(config.model_path, exist_ok=True)
    save_engine(pyqnet, handle, config.model_path)
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")
    classes_num = max(config.classes_num, 1)
    right = sum(1 for x, y in zip(xs, ys) if round_result(compute_engine(handle, x), classes_num) == int(y[0]))
    say("Training accuracy: %s" % (right / len(xs)))


if __name__ == "__main__":
    main()
