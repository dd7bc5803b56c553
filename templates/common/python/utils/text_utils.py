"""Texts of the headline and chat bot templates: tokenisers, padding, the text tables and the topic files.

Two tokenisations meet here. The chat bot's answer models use the Keras
text tokenizer with its default rules (lower case; ASCII punctuation but the
apostrophe, tabs and line breaks removed; split on spaces; words ranked by
falling frequency from 1). The web apps use a simpler rule (`app_tokens`),
which this module keeps too, so that the text classifiers train on the very
tokens the apps make, and the scripts that stand in for the browser tokenise
as it does.
"""
import csv
import math
import os
import re

import numpy as np
import yaml

TABLE_HEADER = ["0", "1"]
ANSWER_START = "<START> "
ANSWER_END = " <END>"
# What the apps remove before splitting: the headline app keeps "?" in a word.
HEADLINE_REMOVED = ".,"
CHAT_REMOVED = ".,?"
# The pretrained word vectors that the text classifiers look words up in
# (staged from templates/common/text; made by tools/sample_data/text/make_word_vectors.py).
WORD_VECTORS = os.path.join("data", "word_vectors.npz")
# What app_tokens splits on and, for a piece not found as it is, strips from its ends.
_SPACES = re.compile(r"[ \t\n\r\f\v]+")
_EDGES = re.compile(r"^[^a-z0-9]+|[^a-z0-9]+$")


def fit_tokenizer(texts, max_features=None):
    """The Keras tokenizer with its default rules fitted on `texts`; `max_features` limits the sequences."""
    from tf_keras.preprocessing.text import Tokenizer

    tokenizer = Tokenizer(num_words=max_features)
    tokenizer.fit_on_texts(texts)
    return tokenizer


def kept_word_index(tokenizer):
    """The word index as far as the sequences use it: with a word limit, only the words ranked below it.

    The apps look words up in this vocabulary; a word that training left out
    must be left out in the browser too, where its rank would also lie beyond
    the embedding's rows.
    """
    limit = tokenizer.num_words
    return {word: rank for word, rank in tokenizer.word_index.items() if limit is None or rank < limit}


def pad(sequence, length, front):
    """Zeros up to `length`, in front or behind; a longer sequence keeps its first `length` tokens."""
    kept = list(sequence[:length])
    zeros = [0] * (length - len(kept))
    return zeros + kept if front else kept + zeros


def padded_sequences(tokenizer, texts, length, front):
    """Token sequences of `texts`, each padded or cut by `pad`, the way the apps pad theirs."""
    return [pad(sequence, length, front) for sequence in tokenizer.texts_to_sequences(texts)]


def known_word(piece, dictionary):
    """The vocabulary's form of a lower-case piece: itself, else without the punctuation at its ends ("review:",
    "'dune'"), else without a possessive 's ("team's"); None when none is known."""
    if piece in dictionary:
        return piece
    bare = _EDGES.sub("", piece)
    if bare in dictionary:
        return bare
    if bare.endswith("'s") and bare[:-2] in dictionary:
        return bare[:-2]
    return None


def app_tokens(text, dictionary, removed):
    """The apps' tokens: drop the `removed` characters, split on white space, lower-case, keep known words.

    A typographic apostrophe counts as the plain one, which the vocabularies use.
    """
    text = text.replace("\u2019", "'")
    for character in removed:
        text = text.replace(character, "")
    tokens = []
    for piece in _SPACES.split(text):
        word = known_word(piece.lower(), dictionary) if piece else None
        if word is not None:
            tokens.append(dictionary[word])
    return tokens


def read_word_vectors(path, count):
    """(vocabulary, embedding rows) of the first `count` words of a word vector file: the vocabulary maps each
    word to its row, from 1; row 0, the padding, is zeros."""
    try:
        with np.load(path, allow_pickle=False) as archive:
            words, vectors = archive["words"][:count], archive["vectors"][:count]
    except (OSError, KeyError, ValueError) as error:
        raise ValueError("%s: not a word vector file (words, vectors): %s" % (path, error)) from None
    rows = np.zeros((len(words) + 1, vectors.shape[1]), dtype="float32")
    rows[1:] = vectors
    return {str(word): row for row, word in enumerate(words, start=1)}, rows


def tagged_answer(answer):
    return ANSWER_START + answer + ANSWER_END


def write_text_table(path, rows):
    """A class and text table: header "0,1", fields quoted where they hold a comma, quote or line break, CR LF."""
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="") as table:
        writer = csv.writer(table, lineterminator="\r\n", quoting=csv.QUOTE_MINIMAL)
        writer.writerow(TABLE_HEADER)
        writer.writerows(rows)
    os.replace(temporary, path)


def read_text_table(path):
    """(class, text) rows of a table written by `write_text_table`; a malformed row names its line."""
    rows = []
    with open(path, encoding="utf-8", newline="") as table:
        reader = csv.reader(table)
        next(reader, None)
        for row in reader:
            if not row:
                continue
            if len(row) != 2:
                raise ValueError("%s:%d: expected class and text, found %d fields" % (path, reader.line_num, len(row)))
            rows.append((row[0], row[1]))
    return rows


def read_topic_file(path):
    """Topic and question and answer pairs of a conversation file.

    Returns (topic, pairs, dropped): `dropped` lists the 1-based numbers of the
    conversations left out because their question or answer is not a plain
    text (YAML reads a bare Yes as a truth value) or they hold no answer.
    """
    with open(path, encoding="utf-8") as file:
        try:
            document = yaml.safe_load(file)
        except yaml.YAMLError as error:
            raise ValueError("%s: not a YAML file: %s" % (path, error)) from None
    if not isinstance(document, dict):
        raise ValueError("%s: expected the keys categories and conversations" % path)
    categories = document.get("categories")
    if not isinstance(categories, list) or not categories or not isinstance(categories[0], str):
        raise ValueError("%s: the first entry of categories names the topic" % path)
    topic = categories[0]
    if topic in ("", ".", "..") or "/" in topic or "\\" in topic:
        raise ValueError("%s: topic %r cannot name a model folder" % (path, topic))
    conversations = document.get("conversations")
    if not isinstance(conversations, list):
        raise ValueError("%s: no list of conversations" % path)
    pairs, dropped = [], []
    for number, conversation in enumerate(conversations, start=1):
        if (isinstance(conversation, list) and len(conversation) >= 2
                and isinstance(conversation[0], str) and isinstance(conversation[1], str)):
            pairs.append((conversation[0], conversation[1]))
        else:
            dropped.append(number)
    return topic, pairs, dropped


def topic_files(folder):
    """The conversation files of a folder (.yml, .yaml), in alphabetical order."""
    names = sorted(name for name in os.listdir(folder) if name.lower().endswith((".yml", ".yaml")))
    return [os.path.join(folder, name) for name in names]


def percentages(outputs):
    """Class shares as the apps show them: negatives count 0, each rounded half up; None when nothing is positive."""
    kept = [value if value > 0 else 0.0 for value in outputs]
    total = sum(kept)
    if not total > 0 or not math.isfinite(total):
        return None
    return [math.floor(value / total * 100 + 0.5) for value in kept]

