"""The text templates' shared text handling: tokens as the apps make them, padding, the class and text
tables, and the conversation files."""
import json
import os

import pytest

from conftest import TEMPLATES
from utils.text_utils import (
    CHAT_REMOVED,
    HEADLINE_REMOVED,
    app_tokens,
    fit_tokenizer,
    kept_word_index,
    pad,
    percentages,
    read_text_table,
    read_topic_file,
    write_text_table,
)

FIXTURES = os.path.join(TEMPLATES, "tests", "fixtures")
with open(os.path.join(FIXTURES, "text-tokens.json"), encoding="utf-8") as table_file:
    TABLE = json.load(table_file)


def keras_tokens(text):
    tokenizer = fit_tokenizer([])
    tokenizer.word_index = dict(TABLE["dictionary"])
    return tokenizer.texts_to_sequences([text])[0]


@pytest.mark.parametrize("case", TABLE["cases"], ids=lambda case: repr(case["text"]))
def test_app_tokens_and_the_training_tokenizer(case):
    assert app_tokens(case["text"], TABLE["dictionary"], HEADLINE_REMOVED) == case["headline"]
    assert app_tokens(case["text"], TABLE["dictionary"], CHAT_REMOVED) == case["chat"]
    # The answer models' tokenizer removes every punctuation mark but the
    # apostrophe and knows no typographic one: it agrees with the apps on
    # plain words only.
    agreeing = {"both": ("headline", "chat"), "chat": ("chat",), "none": ()}[case["keras"]]
    for app in agreeing:
        assert keras_tokens(case["text"]) == case[app], app


@pytest.mark.parametrize("case", TABLE["padding"], ids=lambda case: "%d in %d" % (len(case["tokens"]), case["length"]))
def test_padding(case):
    assert pad(case["tokens"], case["length"], front=True) == case["pre"]
    assert pad(case["tokens"], case["length"], front=False) == case["post"]


def test_the_vocabulary_holds_only_the_words_that_the_sequences_use():
    tokenizer = fit_tokenizer(["oil oil oil prices prices rise", "oil prices"], max_features=3)
    assert tokenizer.word_index == {"oil": 1, "prices": 2, "rise": 3}
    assert kept_word_index(tokenizer) == {"oil": 1, "prices": 2}
    assert tokenizer.texts_to_sequences(["rise oil prices"]) == [[1, 2]]


def test_text_table_quotes_what_needs_it_and_ends_every_line_in_cr_lf(tmp_path):
    rows = [["world", 'Leaders say "no", talks go on'], ["sports", "A, B and C"], ["science", "plain"],
            ["business", "two\nlines"]]
    path = str(tmp_path / "table.csv")
    write_text_table(path, rows)
    data = open(path, "rb").read()
    assert data == (b'0,1\r\nworld,"Leaders say ""no"", talks go on"\r\nsports,"A, B and C"\r\n'
                    b'science,plain\r\nbusiness,"two\nlines"\r\n')
    assert read_text_table(path) == [tuple(row) for row in rows]


def test_a_table_row_without_two_fields_names_its_line(tmp_path):
    path = tmp_path / "table.csv"
    path.write_bytes(b"0,1\r\nworld,fine\r\nonly one field\r\n")
    with pytest.raises(ValueError, match=r"table\.csv:3: expected class and text"):
        read_text_table(str(path))


def test_conversations_without_plain_text_are_left_out_whole():
    topic, pairs, dropped = read_topic_file(os.path.join(FIXTURES, "topic_with_yes.yml"))
    assert topic == "sample"
    assert pairs == [("Is it sunny", "It is sunny today."), ("Where", "Here, in the park.")]
    # A bare Yes, a question read as a truth value, a lone question, a number.
    assert dropped == [1, 3, 4, 5]


@pytest.mark.parametrize("text, message", [
    ("conversations: []\n", "categories names the topic"),
    ("categories: [../up]\nconversations: []\n", "cannot name a model folder"),
    ("categories: [x]\nconversations: 3\n", "no list of conversations"),
    ("categories: [x\n", "not a YAML file"),
])
def test_unusable_topic_files_are_refused_with_their_name(tmp_path, text, message):
    path = tmp_path / "topic.yml"
    path.write_text(text)
    with pytest.raises(ValueError, match=message) as error:
        read_topic_file(str(path))
    assert "topic.yml" in str(error.value)


def test_percentages_round_half_up_like_the_apps_and_need_a_positive_output():
    assert percentages([1.0, 1.0, 2.0]) == [25, 25, 50]
    assert percentages([1.0, 7.0]) == [13, 88]  # 12.5 and 87.5 round up, as Math.round does
    assert percentages([-3.0, 1.0]) == [0, 100]
    assert percentages([0.0, -1.0]) is None
