"""Engine tables of the chat topics: the decoder's outputs at every answer step, with the word that follows.

train_keras_chatbot.py writes each topic's table as soon as its network is
trained, from the network in memory. Run from the project folder, this
script writes them anew from the saved networks: python generate_csv.py
<model_path>/<topic>/data.csv for every topic holds embedding_dim inputs,
then one output per word of the answers, 100 at the next word, the patterns in
random order. The steps after an answer's end are left out: the apps score
an answer up to its end only (src/utils/answer.js), and every pattern
widens the engine model the app downloads.
"""
import os
import random
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import tf_keras  # noqa: E402

from chatbot_data import read_topics  # noqa: E402
from utils.dataset_utils import write_feature_table  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.seeds import seed_training  # noqa: E402

TABLE = "data.csv"


def topic_patterns(topic, partial):
    """The table's rows of a topic from its network up to the decoder's outputs (keras_model.h5)."""
    sequence, _, _ = partial.predict([topic.encoder_input, topic.decoder_input], verbose=0)
    xs, ys = [], []
    for answer, steps in enumerate(sequence):
        for step, outputs in enumerate(steps):
            if int(topic.decoder_target[answer, step]) == 0:
                break
            targets = [0.0] * topic.answer_vocabulary_size
            targets[int(topic.decoder_target[answer, step])] = 100.0
            xs.append([float(value) for value in outputs])
            ys.append(targets)
    order = list(range(len(xs)))
    random.shuffle(order)
    return [xs[i] for i in order], [ys[i] for i in order]


def write_topic_table(topic, partial):
    xs, ys = topic_patterns(topic, partial)
    path = os.path.join(topic.folder(), TABLE)
    write_feature_table(path, xs, ys)
    print("Save %s" % path)


def main():
    seed_training()
    try:
        topics = read_topics()
    except (OSError, ValueError) as error:
        sys.exit(str(error))
    for topic in topics:
        write_topic_table(topic, tf_keras.models.load_model(os.path.join(topic.folder(), "keras_model.h5"),
                                                            compile=False))
    say("engine tables of %d topics written" % len(topics))


if __name__ == "__main__":
    main()
