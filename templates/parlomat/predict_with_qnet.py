"""Answer one question the way the chat app does, from the trained models: a manual check of a build.

Run from the project folder: python predict_with_qnet.py ["How far is the sun" ...]
Prints the topic, its share and the answer of every question. The question is tokenised as the app
tokenises it; the topic comes from the classifier's network and engine, the
answer is chosen as the app chooses it (src/utils/answer.js): among the
topic's sentences whose training questions are likest the question in the
classifier's features, the one that is likest with the encoder's, decoder's
and engine's score added.
"""
import math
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
from utils.text_classifier import NO_KNOWN_WORDS, classify_text, features_of, text_verdict  # noqa: E402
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


# As in the app: the answer steps that are scored, how many answers are, and the engine score's weight.
SCORED_STEPS = 6
CANDIDATES = 3
ENGINE_WEIGHT = 0.001


def answer_score(tokens, outputs, engine):
    """Per step of the first SCORED_STEPS, the engine's score of the answer's next token less the step's best
    score, averaged."""
    steps = min(len(tokens) - 1, SCORED_STEPS)
    total = 0.0
    for step in range(steps):
        scores = engine(on_engine_grid(outputs[step]))
        total += scores[tokens[step + 1]] - scores[argmax(scores)]
    return total / max(steps, 1)


def cosine(a, b):
    """The cosine of two feature vectors; 0 where either is all zeros."""
    a, b = np.asarray(a, dtype="float64"), np.asarray(b, dtype="float64")
    norms = float(np.dot(a, a)) * float(np.dot(b, b))
    return float(np.dot(a, b)) / math.sqrt(norms) if norms > 0 else 0.0


def likeness(asked, answer_features):
    """Per answer, the highest cosine between the question's features and those of its training questions."""
    return [0.0 if asked is None or not vectors else max(cosine(asked, vector) for vector in vectors)
            for vectors in answer_features]


def shared_words(question_words, answer_words):
    """Per answer, what the question's words (tokens) that the answer's words also hold are worth: each one over
    the number of the topic's answers that hold it, summed in token order."""
    holders = {}
    for words in answer_words:
        for word in words:
            holders[word] = holders.get(word, 0) + 1
    asked = sorted(set(question_words))
    return [sum(1.0 / holders[word] for word in asked if word in words) for words in answer_words]


def candidates(alike):
    """The indices of the CANDIDATES likest answers, likest first, the earlier of equals first."""
    return sorted(range(len(alike)), key=lambda index: (-alike[index], index))[:CANDIDATES]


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
        self.answer_features = {}

    def features(self, texts):
        """The classifier's features of every text as the app reads them, None for a text without a known word."""
        tokens = [app_tokens(text, self.dictionary, CHAT_REMOVED) for text in texts]
        rows = [pad(row, self.info["sequence_length"], front=True) for row in tokens if row]
        values = iter(features_of(self.classifier, rows).tolist() if rows else [])
        return [next(values) if row else None for row in tokens]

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

    def features_of_answers(self, entry):
        """Per answer of a topic, the features of its training questions that have a known word."""
        if entry["name"] not in self.answer_features:
            self.answer_features[entry["name"]] = [
                [vector for vector in self.features(answer.get("questions", [])) if vector is not None]
                for answer in entry["answers"]]
        return self.answer_features[entry["name"]]

    def words_of_answers(self, entry):
        """Per answer of a topic, the set of its words and those of its training questions (topic tokens)."""
        return [{token for text in [answer["text"]] + answer.get("questions", [])
                 for token in app_tokens(text, entry["dictionary"], CHAT_REMOVED)} for answer in entry["answers"]]

    def answer(self, entry, question):
        """The topic's answer as the app chooses it; the first of equal scores."""
        answers = entry.get("answers") or []
        if not answers:
            return NO_ANSWER
        words = app_tokens(question, entry["dictionary"], CHAT_REMOVED)
        alike = [shared + alike for shared, alike in zip(
            shared_words(words, self.words_of_answers(entry)),
            likeness(self.features([question])[0], self.features_of_answers(entry)))]
        chosen = candidates(alike)
        encoder, decoder, engine = self.answer_networks(entry["name"])
        tokens = pad(words, entry["maxlen_questions"], front=False)
        state_h, state_c = encoder.predict(np.asarray([tokens], dtype="float32"), verbose=0)
        scored = [answers[index]["tokens"][:SCORED_STEPS] for index in chosen]
        length = max(len(tokens) for tokens in scored)
        sequences = np.asarray([pad(tokens, length, front=False) for tokens in scored], dtype="float32")
        outputs, _, _ = decoder.predict([sequences, np.repeat(state_h, len(chosen), axis=0),
                                         np.repeat(state_c, len(chosen), axis=0)], verbose=0)
        scores = [alike[index] + ENGINE_WEIGHT * answer_score(answers[index]["tokens"], outputs[row], engine)
                  for row, index in enumerate(chosen)]
        return answers[chosen[argmax(scores)]]["text"]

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
