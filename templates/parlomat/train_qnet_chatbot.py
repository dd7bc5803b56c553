"""Train the engine of every chat topic on its table: decoder outputs in, the next word out.

Run from the project folder after generate_csv.py: python train_qnet_chatbot.py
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
from utils.log_utils import say  # noqa: E402
from utils.model_files import save_engine  # noqa: E402


def main():
    for entry in read_models_list():
        folder = os.path.join(config.model_path, entry["name"])
        handle = pyqnet.new(layers=2, inputs=config.embedding_dim, outputs=entry["max_features"],
                            epoch=config.qnet_epochs, intervals=0, autointervals=True)
        if handle < 0:
            sys.exit("Q-Net model not created (%s)." % handle)
        pyqnet.load(handle, os.path.join(folder, TABLE))
        print(pyqnet.info(handle))
        say("topic %s: %s" % (entry["name"], pyqnet.train(handle)))
        save_engine(pyqnet, handle, folder, commonjs=True)


if __name__ == "__main__":
    main()
