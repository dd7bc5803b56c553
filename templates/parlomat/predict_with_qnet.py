"""Answer one question the way the chat app does, from the trained models: a manual check of a build.

Run from the project folder: python predict_with_qnet.py ["How far is the sun" ...]
Prints the topic, its share and the answer of every question. The question is tokenised as the app
tokenises it; the topic comes from the classifier's network and engine, the
answer from the topic's encoder, decoder and engine, one word at a time.
"""
import os
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import numpy as np  # noqa: E402
import tf_keras  # noqa: E402

import config  # noqa: E402
from chatbot_data import read_models_list  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.eval_utils import argmax  # noqa: E402
from utils.model_files import QNET_MODEL, read_json  # noqa: E402
from utils.qnet_training import on_engine_grid  # noqa: E402
from utils.text_classifier import classify_text  # noqa: E402
from utils.text_utils import CHAT_REMOVED, app_tokens, pad, percentages  # noqa: E402

DEFAULT_QUESTION = "How far is the sun"
# The app's replies when the classifier names no topic, or a topic without answer models.
NO_RESULT = "no result"
NO_ANSWER = "I have no answer for that topic"


def load_engine(folder):
    handle = pyqnet.qnet()
    pyqnet.load(handle, os.path.join(folder, QNET_MODEL))
    return lambda inputs: pyqnet.compute(handle, inputs)


def load_network(path):
    return tf_keras.models.load_model(path, compile=False)


class Chatbot:
    """The trained models of a project, each loaded once, when first needed."""

    def __init__(self):
        folder = config.model_path_classification
        self.info = read_json(os.path.join(folder, "model_info.json"))
        self.classifier = load_network(os.path.join(folder, "keras_model.h5"))
        self.classifier_engine = load_engine(folder)
        self.dictionary = read_json(os.path.join(folder, "dictionary.json"))
        self.topics = {entry["name"]: entry for entry in read_models_list()}
        self.answer_models = {}

    def topic(self, question):
        """(topic, class shares) from the question classifier; (None, None) when no output is positive."""
        outputs = classify_text(self.classifier, self.classifier_engine, self.dictionary, question,
                                self.info["sequence_length"], CHAT_REMOVED)
        shares = percentages(outputs)
        return (None, None) if shares is None else (self.info["classes"][argmax(shares)], shares)

    def answer_networks(self, name):
        if name not in self.answer_models:
            folder = os.path.join(config.model_path, name)
            self.answer_models[name] = (load_network(os.path.join(folder, "encode_keras_model.h5")),
                                        load_network(os.path.join(folder, "decoder_keras_model.h5")),
                                        load_engine(folder))
        return self.answer_models[name]

    def answer(self, entry, question):
        """The answer of one topic: the decoder fed its last word until "end", index 0 or too many words."""
        encoder, decoder, engine = self.answer_networks(entry["name"])
        dictionary = entry["dictionary"]
        words = {index: word for word, index in dictionary.items()}
        tokens = pad(app_tokens(question, dictionary, CHAT_REMOVED), entry["maxlen_questions"], front=False)
        states = encoder.predict(np.asarray([tokens], dtype="float32"), verbose=0)
        token = dictionary["start"]
        said = []
        # As in the app: never more steps than the longest answer allows.
        for _ in range(entry["maxlen_answers"] + 1):
            output, state_h, state_c = decoder.predict([np.asarray([[token]], dtype="float32")] + list(states),
                                                       verbose=0)
            states = [state_h, state_c]
            token = argmax(engine(on_engine_grid(output.reshape(-1))))
            word = words.get(token)
            if token == 0 or word == "end":
                break
            if word is not None:
                said.append(word)
            if len(said) > entry["maxlen_answers"]:
                break
        return " ".join(said)

    def reply(self, question):
        """(topic or None, class shares or None, answer) as the app replies."""
        topic, shares = self.topic(question)
        if topic is None:
            return None, None, NO_RESULT
        entry = self.topics.get(topic)
        return topic, shares, NO_ANSWER if entry is None else self.answer(entry, question)


def main():
    chatbot = Chatbot()
    for question in sys.argv[1:] or [DEFAULT_QUESTION]:
        topic, shares, answer = chatbot.reply(question)
        print("Question: %s" % question)
        print("Topic: %s" % (NO_RESULT if topic is None else topic))
        if shares is not None:
            print("Shares: %s" % " ".join(str(share) for share in shares))
        print("Answer: %s" % answer)


if __name__ == "__main__":
    main()
