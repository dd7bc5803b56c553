"""Answer one question the way the chat app does, from the trained models: a manual check of a build.

Run from the project folder: python predict_with_qnet.py ["How far is the sun" ...]
Prints the topic, its share and the answer of every question. The question is tokenised as the app
tokenises it; the topic comes from the classifier's network and engine, the
answer is the topic's sentence that its encoder, decoder and engine score
highest for the question (src/utils/answer.js).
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
from utils.text_classifier import NO_KNOWN_WORDS, classify_text, text_verdict  # noqa: E402
from utils.text_utils import CHAT_REMOVED, app_tokens, pad, percentages  # noqa: E402

DEFAULT_QUESTION = "How far is the sun"
# As in the app (answer.js): the reply for a topic without answers, and the
# share below which a question is on no known topic.
NO_ANSWER = "I have no answer for that topic yet."
MIN_TOPIC_SHARE = 45


def fallback(class_names):
    """The reply to a question on no known topic."""
    topics = "%s or %s" % (", ".join(class_names[:-1]), class_names[-1]) if len(class_names) > 1 else "".join(class_names)
    return "Sorry, I do not know about that. You can ask me about %s." % topics


# The answer steps that are scored, as in the app.
SCORED_STEPS = 6


def answer_score(tokens, outputs, engine):
    """Per step of the first SCORED_STEPS, the engine's score of the answer's next token less the step's best
    score, averaged."""
    steps = min(len(tokens) - 1, SCORED_STEPS)
    total = 0.0
    for step in range(steps):
        scores = engine(on_engine_grid(outputs[step]))
        total += scores[tokens[step + 1]] - scores[argmax(scores)]
    return total / max(steps, 1)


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
        """(verdict, class shares): the topic, NO_KNOWN_WORDS or None (no positive output), and the shares or None."""
        outputs = classify_text(self.classifier, self.classifier_engine, self.dictionary, question,
                                self.info["sequence_length"], CHAT_REMOVED)
        verdict = text_verdict(outputs, self.info["classes"])
        return verdict, None if outputs is None else percentages(outputs)

    def answer_networks(self, name):
        if name not in self.answer_models:
            folder = os.path.join(config.model_path, name)
            self.answer_models[name] = (load_network(os.path.join(folder, "encode_keras_model.h5")),
                                        load_network(os.path.join(folder, "decoder_keras_model.h5")),
                                        load_engine(folder))
        return self.answer_models[name]

    def answer(self, entry, question):
        """The topic's answer that the decoder, fed every answer from the question's states, and the engine
        score highest; the first of equal scores."""
        answers = entry.get("answers") or []
        if not answers:
            return NO_ANSWER
        encoder, decoder, engine = self.answer_networks(entry["name"])
        tokens = pad(app_tokens(question, entry["dictionary"], CHAT_REMOVED), entry["maxlen_questions"], front=False)
        state_h, state_c = encoder.predict(np.asarray([tokens], dtype="float32"), verbose=0)
        scored = [answer["tokens"][:SCORED_STEPS] for answer in answers]
        length = max(len(tokens) for tokens in scored)
        sequences = np.asarray([pad(tokens, length, front=False) for tokens in scored], dtype="float32")
        outputs, _, _ = decoder.predict([sequences, np.repeat(state_h, len(answers), axis=0),
                                         np.repeat(state_c, len(answers), axis=0)], verbose=0)
        scores = [answer_score(answer["tokens"], outputs[i], engine) for i, answer in enumerate(answers)]
        return answers[argmax(scores)]["text"]

    def reply(self, question):
        """(topic or None, class shares or None, answer) as the app replies."""
        verdict, shares = self.topic(question)
        if verdict in (None, NO_KNOWN_WORDS) or shares[argmax(shares)] < MIN_TOPIC_SHARE:
            return None, shares, fallback(self.info["classes"])
        entry = self.topics.get(verdict)
        return verdict, shares, NO_ANSWER if entry is None else self.answer(entry, question)


def main():
    chatbot = Chatbot()
    for question in sys.argv[1:] or [DEFAULT_QUESTION]:
        topic, shares, answer = chatbot.reply(question)
        print("Question: %s" % question)
        print("Topic: %s" % ("none" if topic is None else topic))
        if shares is not None:
            print("Shares: %s" % " ".join(str(share) for share in shares))
        print("Answer: %s" % answer)


if __name__ == "__main__":
    main()
