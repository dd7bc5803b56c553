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
# Every feature lies in its box, 0 to 1, and each starts with three equal
# intervals of that range (those that catch no training value go). Intervals
# grown from the training values alone learnt every training picture but
# named the pose of pictures left out of training little better than chance:
# the one output, the class index, was summed over narrow intervals that
# other pictures' features miss, and the features at the box's edges (exactly
# 0 or 1) shared one interval across the classes. On the sample pictures,
# five-fold cross-validation by picture gave 0.56 to 0.68 (hand) and 0.64 to
# 0.68 (body) with grown intervals, 0.96 and 1.0 with three; of 80 new
# rendered pictures of each template (the renderer of that time; the hand
# detector finds 53 of the hands) the models named 0.66 and 0.71 right with
# grown intervals, all with three.
# A template's config.py may name another count (qnet_intervals); the hand
# template's names five and says why.
FEATURE_INTERVALS = 3


def main():
    table_outputs(TRAINING_TABLE, "generate_dataset.js")
    xs, ys = read_engine_table(TRAINING_TABLE, 1)
    intervals = getattr(config, "qnet_intervals", FEATURE_INTERVALS)
    handle = train_engine(xs, ys, 1, config.qnet_epochs, intervals=intervals)

    os.makedirs(config.model_path, exist_ok=True)
    save_engine(pyqnet, handle, config.model_path)
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")
    classes_num = max(config.classes_num, 1)
    right = sum(1 for x, y in zip(xs, ys) if round_result(compute_engine(handle, x), classes_num) == int(y[0]))
    say("Training accuracy: %s" % (right / len(xs)))


if __name__ == "__main__":
    main()
