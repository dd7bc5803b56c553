"""Train the question classifier that picks a chat topic: the text network, then the engine on its features.

Run from the project folder after train_keras_chatbot.py: python train_keras_with_qnet_classification.py
Reads the question table data/classification/train_data.csv and the questions
on no topic, data/classification/off_topic.txt; the topics are
those of model/models.json, in its order. Writes into model/classification:
keras_model.h5, keras_model_with_dense.h5, qnet_model.nnw, qnet_model.js,
model_info.json and dictionary.json.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import config  # noqa: E402
from chatbot_data import OFF_TOPIC, QUESTION_TABLE, read_models_list, read_off_topic  # noqa: E402
from model import (  # noqa: E402
    CLASSIFIER_BATCH_SIZE,
    CLASSIFIER_ENGINE_INTERVALS,
    CLASSIFIER_ENGINE_LEARNS_COPIES,
    CLASSIFIER_EPOCHS,
    CLASSIFIER_FILTERS,
)
from pyqnet import pyqnet  # noqa: E402
from utils.text_classifier import TextClassifierSettings, train_text_classifier  # noqa: E402
from utils.seeds import seed_training  # noqa: E402
from utils.text_utils import CHAT_REMOVED, read_text_table  # noqa: E402


def classifier_settings():
    """The classifier's settings from config.py; a batch size that config.py leaves out is the module's default,
    as the host's option table has it."""
    return TextClassifierSettings(
        model_path=config.model_path_classification, max_features=config.max_features,
        sequence_length=config.sequence_length, removed=CHAT_REMOVED, filters=CLASSIFIER_FILTERS,
        keras_epochs=CLASSIFIER_EPOCHS, qnet_epochs=config.qnet_epochs,
        batch_size=getattr(config, "batch_size", CLASSIFIER_BATCH_SIZE),
        with_keras_report=config.with_keras_report, with_qnet_report=config.with_qnet_report,
        report_subject="Chatbot question classification", engine_intervals=CLASSIFIER_ENGINE_INTERVALS,
        engine_learns_network_on_copies=CLASSIFIER_ENGINE_LEARNS_COPIES)


def main():
    seed_training()
    topics = [entry["name"] for entry in read_models_list()]
    rows = read_text_table(QUESTION_TABLE)
    random.shuffle(rows)
    settings = classifier_settings()
    try:
        off_topic = read_off_topic()
    except (OSError, UnicodeDecodeError) as error:
        sys.exit("%s: %s" % (OFF_TOPIC, error))
    train_text_classifier(pyqnet, settings, topics, rows, source=QUESTION_TABLE, unclassed=off_topic,
                          unclassed_source=OFF_TOPIC)


if __name__ == "__main__":
    main()
