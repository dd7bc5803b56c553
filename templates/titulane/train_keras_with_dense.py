"""The headline classifier without the engine: the network with its dense soft-max head, saved whole.

Run from the project folder after generate_dataset.py: python train_keras_with_dense.py
A manual alternative to train_keras_with_qnet.py; it writes keras_model.h5,
model_info.json (type "keras") and dictionary.json into model/converted/ and
leaves the engine build's files in the model folder alone.
"""
import os
import shutil
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import numpy as np  # noqa: E402

import config  # noqa: E402
from headlines import read_split  # noqa: E402
from model import create_model  # noqa: E402
from utils.log_utils import keras_progress, say  # noqa: E402
from utils.model_files import save_h5, write_json  # noqa: E402
from utils.seeds import seed_training  # noqa: E402
from utils.text_classifier import VALIDATION_SPLIT, class_labels, one_hot, text_model_info, token_rows  # noqa: E402
from utils.text_utils import HEADLINE_REMOVED, WORD_VECTORS, read_word_vectors  # noqa: E402

CONVERTED_FOLDER = os.path.join(config.model_path, "converted")


def encoded(dictionary, rows, source):
    """(token sequences, class rows) of the rows that hold a known word, tokenised as the app does it."""
    kept = token_rows(rows, dictionary, config.sequence_length, HEADLINE_REMOVED, source)
    return np.asarray([tokens for tokens, _ in kept], dtype="float32"), [row for _, row in kept]


def main():
    seed_training()
    class_names, train_rows, test_rows = read_split()
    dictionary, embedding_rows = read_word_vectors(WORD_VECTORS, config.max_features - 1)
    x, train_rows = encoded(dictionary, train_rows, "data/train_data.csv")
    y = one_hot(class_labels(train_rows, class_names, "data/train_data.csv"), len(class_names))
    model = create_model(embedding_rows, config.sequence_length, len(class_names))
    model.fit(x, y, epochs=config.keras_epochs, batch_size=config.batch_size, validation_split=VALIDATION_SPLIT,
              verbose=2, callbacks=[keras_progress(config.keras_epochs)])
    if test_rows:
        test_x, test_rows = encoded(dictionary, test_rows, "data/test_data.csv")
        evaluation = model.evaluate(test_x, one_hot(class_labels(test_rows, class_names, "test texts"),
                                                    len(class_names)), verbose=0)
        print("\nModel evaluation: ", evaluation)
        say("network accuracy on the test headlines: %.3f" % evaluation[1])

    shutil.rmtree(CONVERTED_FOLDER, ignore_errors=True)
    os.makedirs(CONVERTED_FOLDER)
    save_h5(model, os.path.join(CONVERTED_FOLDER, "keras_model.h5"))
    info = text_model_info(class_names, config)
    info["type"] = "keras"
    write_json(os.path.join(CONVERTED_FOLDER, "model_info.json"), info)
    write_json(os.path.join(CONVERTED_FOLDER, "dictionary.json"), dictionary)
    say("Saved the whole network in %s" % CONVERTED_FOLDER)


if __name__ == "__main__":
    main()
