"""The chat bot's topic files as its training scripts read them: the topic's word index, with the answers' words
first, and the answer list of models.json, every answer once with the questions it answers."""
import json
import os
import shutil
import subprocess
import sys

import pytest

from conftest import COMMON_PYTHON, TEMPLATES

TEMPLATE = os.path.join(TEMPLATES, "parlomat")
# Two phrasings of one answer; question words ("pyramids", "built") that no answer holds, and one ("the")
# that both hold.
TOPIC = (
    "categories:\r\n- history\r\nconversations:\r\n"
    "- - Who built the pyramids\r\n  - The Egyptians did.\r\n"
    "- - Who made the old pyramids of Egypt\r\n  - The Egyptians did.\r\n"
    "- - When did Rome fall\r\n  - Rome fell in 476.\r\n"
)
READ = """
import json
from chatbot_data import read_topics
topic, = read_topics()
print(json.dumps({"dictionary": topic.dictionary, "answer_vocabulary_size": topic.answer_vocabulary_size,
                  "decoder_input": topic.decoder_input.tolist(), "decoder_target": topic.decoder_target.tolist(),
                  "encoder_input": topic.encoder_input.tolist(), "entry": topic.list_entry()}))
"""


@pytest.fixture(scope="module")
def topic(tmp_path_factory):
    tmp_path = tmp_path_factory.mktemp("chat")
    for name in ("chatbot_data.py", "config.py"):
        shutil.copy(os.path.join(TEMPLATE, name), tmp_path / name)
    shutil.copytree(os.path.join(COMMON_PYTHON, "utils"), tmp_path / "utils")
    (tmp_path / "data" / "chatbot" / "train").mkdir(parents=True)
    (tmp_path / "data" / "chatbot" / "train" / "history.yml").write_text(TOPIC, newline="")
    result = subprocess.run([sys.executable, "-c", READ], cwd=str(tmp_path), capture_output=True, text=True,
                            timeout=120)
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def test_answer_words_come_first_and_the_decoder_sees_only_them(topic):
    dictionary, size = topic["dictionary"], topic["answer_vocabulary_size"]
    answer_words = {"start", "end", "the", "egyptians", "did", "rome", "fell", "in", "476"}
    assert {word for word, rank in dictionary.items() if rank < size} == answer_words
    assert sorted(dictionary.values()) == list(range(1, len(dictionary) + 1))
    for rows in (topic["decoder_input"], topic["decoder_target"]):
        assert all(0 <= token < size for row in rows for token in row)
    # The questions keep the words that only they hold.
    assert topic["encoder_input"][0][:4] == [dictionary[word] for word in ("who", "built", "the", "pyramids")]
    assert dictionary["pyramids"] >= size and dictionary["the"] < size
    assert topic["entry"]["max_features"] == size


def test_every_answer_once_with_its_questions_and_tokens(topic):
    dictionary = topic["dictionary"]
    answers = topic["entry"]["answers"]
    assert [(a["text"], a["questions"]) for a in answers] == [
        ("The Egyptians did.", ["Who built the pyramids", "Who made the old pyramids of Egypt"]),
        ("Rome fell in 476.", ["When did Rome fall"])]
    assert answers[1]["tokens"] == [dictionary[word] for word in ("start", "rome", "fell", "in", "476", "end")]
