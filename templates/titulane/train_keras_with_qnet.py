"""Train the headline network on the training headlines, then the engine on its pooled features.

Run from the project folder after generate_dataset.py: python train_keras_with_qnet.py
Writes into the model folder: keras_model.h5 (the feature network for the
browser), keras_model_with_dense.h5, qnet_model.nnw, qnet_model.js,
model_info.json and dictionary.json.
"""
import os
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
# Keras 2 keeps the .h5 layout that the TensorFlow.js converter turns into a browser model.
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import config  # noqa: E402
from headlines import read_split  # noqa: E402
from model import FILTERS  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.text_classifier import TextClassifierSettings, train_text_classifier  # noqa: E402
from utils.text_utils import HEADLINE_REMOVED  # noqa: E402
from utils.seeds import seed_training  # noqa: E402


def main():
    seed_training()
    class_names, train_rows, test_rows = read_split()
    settings = TextClassifierSettings(
        model_path=config.model_path, max_features=config.max_features, sequence_length=config.sequence_length,
        removed=HEADLINE_REMOVED, filters=FILTERS, keras_epochs=config.keras_epochs,
        qnet_epochs=config.qnet_epochs, batch_size=config.batch_size, with_keras_report=config.with_keras_report,
        with_qnet_report=config.with_qnet_report, report_subject="Headline classification")
    train_text_classifier(pyqnet, settings, class_names, train_rows, test_rows, source="data/train_data.csv")


if __name__ == "__main__":
    main()
