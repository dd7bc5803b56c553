"""Train the engine of every chat topic on its table: decoder outputs in, the next word out.

Run from the project folder after train_keras_chatbot.py: python train_qnet_chatbot.py
Writes qnet_model.nnw and qnet_model.js (CommonJS form, which
convert_qnet_to_json.js reads) into <model_path>/<topic>/.
"""
import os
import sys

sys.dont_write_bytecode = True

import config  # noqa: E402
from chatbot_data import read_models_list  # noqa: E402
from generate_csv import TABLE  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import read_feature_table  # noqa: E402
from utils.model_files import save_engine  # noqa: E402
from utils.qnet_training import train_engine  # noqa: E402

# Every input of a topic engine keeps a few equal intervals (from 0 to 1, and
# those its values beyond add) instead of one per training value: the engine
# of every topic is then some hundred kilobytes in the app, not megabytes,
# and the answers it scores are the topic's own sentences anyway.
INTERVALS = 4


def main():
    for entry in read_models_list():
        folder = os.path.join(config.model_path, entry["name"])
        try:
            xs, ys = read_feature_table(os.path.join(folder, TABLE), entry["max_features"])
        except (OSError, ValueError) as error:
            sys.exit(str(error))
        handle = train_engine(xs, ys, entry["max_features"], config.qnet_epochs, subject="topic " + entry["name"],
                              intervals=INTERVALS)
        save_engine(pyqnet, handle, folder, commonjs=True)


if __name__ == "__main__":
    main()
