"""The chat bot's topics as its training scripts read them: conversation files, their tokens, the topic list."""
import os
from dataclasses import dataclass

import numpy as np

import config
from utils.log_utils import warn
from utils.model_files import read_json
from utils.text_utils import ANSWER_END, ANSWER_START, fit_tokenizer, pad, read_topic_file, tagged_answer, topic_files

MODELS_LIST = os.path.join(os.path.dirname(config.model_path), "models.json")
QUESTION_TABLE = os.path.join(config.train_path_classification, "train_data.csv")
# Questions on none of the topics, one a line, which the classifier learns to
# give no clear topic (the app's fallback); a project without the file has none.
OFF_TOPIC = os.path.join(config.train_path_classification, "off_topic.txt")


@dataclass
class Topic:
    name: str
    source: str
    questions: list
    answers: list  # tagged: "<START> ... <END>"
    dictionary: dict  # the answers' words first (1 .. answer_vocabulary_size - 1), then those only questions hold
    answer_vocabulary_size: int
    encoder_input: np.ndarray  # question tokens, padded behind to maxlen_questions
    decoder_input: np.ndarray  # answer tokens, padded behind to maxlen_answers
    decoder_target: np.ndarray  # the answer tokens one step ahead, padded likewise

    @property
    def vocabulary_size(self):
        return len(self.dictionary) + 1

    @property
    def maxlen_questions(self):
        return self.encoder_input.shape[1]

    @property
    def maxlen_answers(self):
        return self.decoder_input.shape[1]

    def folder(self):
        return os.path.join(config.model_path, self.name)

    def answer_entries(self):
        """Every answer of the topic once, in the order of first appearance: its text as written, its tokens
        from "start" to "end", and the questions it answers, among which the apps choose their reply."""
        entries = {}
        for question, answer, tokens in zip(self.questions, self.answers, self.decoder_input.tolist()):
            text = answer[len(ANSWER_START):-len(ANSWER_END)]
            if text not in entries:
                entries[text] = {"text": text, "tokens": [token for token in tokens if token != 0], "questions": []}
            entries[text]["questions"].append(question)
        return list(entries.values())

    def list_entry(self):
        # max_features: the decoder's words, which its engine scores.
        return {"name": self.name, "max_features": self.answer_vocabulary_size,
                "maxlen_questions": self.maxlen_questions,
                "maxlen_answers": self.maxlen_answers, "dictionary": self.dictionary,
                "answers": self.answer_entries()}


def read_topic(path):
    name, pairs, dropped = read_topic_file(path)
    for number in dropped:
        warn("%s: conversation %d left out: its question or answer is not plain text" % (path, number))
    if not pairs:
        raise ValueError("%s: no conversation with a question and an answer in plain text" % path)
    questions = [question for question, _ in pairs]
    answers = [tagged_answer(answer) for _, answer in pairs]
    dictionary, answer_words = topic_dictionary(questions, answers)
    tokenizer = fit_tokenizer([])
    tokenizer.word_index = dictionary
    question_tokens = tokenizer.texts_to_sequences(questions)
    answer_tokens = tokenizer.texts_to_sequences(answers)
    maxlen_questions = max(len(tokens) for tokens in question_tokens)
    maxlen_answers = max(len(tokens) for tokens in answer_tokens)
    return Topic(
        name=name, source=path, questions=questions, answers=answers, dictionary=dictionary,
        answer_vocabulary_size=answer_words + 1,
        encoder_input=np.asarray([pad(tokens, maxlen_questions, front=False) for tokens in question_tokens]),
        decoder_input=np.asarray([pad(tokens, maxlen_answers, front=False) for tokens in answer_tokens]),
        decoder_target=np.asarray([tokens[1:] + [0] * (maxlen_answers - len(tokens) + 1) for tokens in answer_tokens]))


def topic_dictionary(questions, answers):
    """(word index, number of answer words): the answers' words ranked as the Keras tokenizer ranks them, then the
    words that only questions hold. The decoder and its engine need the answer words alone, so that more
    phrasings of a question widen the encoder's vocabulary but not the engine the app downloads."""
    answer_words = list(fit_tokenizer(answers).word_index)
    known = set(answer_words)
    question_words = [word for word in fit_tokenizer(questions).word_index if word not in known]
    return {word: rank for rank, word in enumerate(answer_words + question_words, start=1)}, len(answer_words)


def read_topics():
    """Every topic file of train_path in alphabetical order; two files of one topic are refused."""
    topics = []
    for path in topic_files(config.train_path):
        topic = read_topic(path)
        for earlier in topics:
            if earlier.name == topic.name:
                raise ValueError("%s and %s both hold the topic %r" % (earlier.source, path, topic.name))
        topics.append(topic)
    if not topics:
        raise ValueError("%s: no conversation files (.yml)" % config.train_path)
    return topics


def read_off_topic(path=OFF_TOPIC):
    """The off-topic questions of `path`, blank lines left out; none when there is no such file."""
    try:
        with open(path, encoding="utf-8") as lines:
            return [line.strip() for line in lines if line.strip()]
    except FileNotFoundError:
        return []


def read_models_list():
    return read_json(MODELS_LIST)["models"]
