"""Train one answer network per chat topic, and write the topic list and the question table.

Run from the project folder: python train_keras_chatbot.py
For every conversation file of train_path: <model_path>/<topic>/ receives
keras_model.h5 (the network up to the decoder's outputs), keras_model_with_dense.h5,
encode_keras_model.h5 and decoder_keras_model.h5, and the engine table data.csv
(generate_csv.py), made from the network still in memory: a step of its own
would load TensorFlow and every network again. Then model/models.json and
the classifier's question table data/classification/train_data.csv.
"""
import os
import shutil
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import tf_keras  # noqa: E402

import config  # noqa: E402
from chatbot_data import MODELS_LIST, QUESTION_TABLE, read_topics  # noqa: E402
from generate_csv import write_topic_table  # noqa: E402
from model import AnswerNetworks  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import save_h5, write_json  # noqa: E402
from utils.seeds import seed_training  # noqa: E402
from utils.text_classifier import half_precision  # noqa: E402
from utils.text_utils import write_text_table  # noqa: E402


def train_topic(topic):
    networks = AnswerNetworks(topic.vocabulary_size, topic.answer_vocabulary_size, config.embedding_dim,
                              topic.maxlen_questions)
    targets = tf_keras.utils.to_categorical(topic.decoder_target, topic.answer_vocabulary_size)
    # One batch of every conversation of the topic (see model.ANSWER_LEARNING_RATE).
    history = networks.model.fit([topic.encoder_input, topic.decoder_input], targets,
                                 batch_size=len(topic.questions), epochs=config.keras_epochs, verbose=0).history
    # The browser gets the weights at half precision (utils/convert_keras_models.py).
    half_precision(networks.model)
    say("topic %s: %d conversations, %d words (%d in answers), %d epochs: loss %.4g, accuracy %.4g"
        % (topic.name, len(topic.questions), topic.vocabulary_size - 1, topic.answer_vocabulary_size - 1,
           config.keras_epochs, history["loss"][-1],
           history["accuracy"][-1]))
    folder = topic.folder()
    os.makedirs(folder)
    save_h5(networks.partial, os.path.join(folder, "keras_model.h5"))
    save_h5(networks.model, os.path.join(folder, "keras_model_with_dense.h5"))
    save_h5(networks.encoder, os.path.join(folder, "encode_keras_model.h5"))
    save_h5(networks.decoder, os.path.join(folder, "decoder_keras_model.h5"))
    write_topic_table(topic, networks.partial)


def main():
    seed_training()
    try:
        topics = read_topics()
    except (OSError, ValueError) as error:
        sys.exit(str(error))
    # Topics removed since the last build must not keep their models.
    shutil.rmtree(config.model_path, ignore_errors=True)
    os.makedirs(config.model_path)
    for topic in topics:
        train_topic(topic)
    # On one line: the app downloads it, and indentation made up two thirds of it.
    write_json(MODELS_LIST, {"models": [topic.list_entry() for topic in topics]}, indent=None)
    print("Save %s" % MODELS_LIST)
    os.makedirs(config.train_path_classification, exist_ok=True)
    write_text_table(QUESTION_TABLE, [[topic.name, question] for topic in topics for question in topic.questions])
    print("Save %s" % QUESTION_TABLE)


if __name__ == "__main__":
    main()
