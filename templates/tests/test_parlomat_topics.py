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


@pytest.mark.parametrize("content, questions", [
    (b"will it rain today\r\n\r\n  set an alarm  \r\n", ["will it rain today", "set an alarm"]),
    (b"\n\n", []),
    (None, []),  # a project from before the file: no off-topic questions
])
def test_off_topic_questions_one_a_line(tmp_path, content, questions):
    shutil.copy(os.path.join(TEMPLATE, "chatbot_data.py"), tmp_path / "chatbot_data.py")
    shutil.copy(os.path.join(TEMPLATE, "config.py"), tmp_path / "config.py")
    shutil.copytree(os.path.join(COMMON_PYTHON, "utils"), tmp_path / "utils")
    (tmp_path / "data" / "classification").mkdir(parents=True)
    if content is not None:
        (tmp_path / "data" / "classification" / "off_topic.txt").write_bytes(content)
    result = subprocess.run([sys.executable, "-c", "import json; from chatbot_data import read_off_topic; "
                             "print(json.dumps(read_off_topic()))"], cwd=str(tmp_path), capture_output=True,
                            text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    assert json.loads(result.stdout) == questions


def test_the_shipped_off_topic_questions_share_no_question_with_the_topics():
    with open(os.path.join(TEMPLATE, "data", "classification", "off_topic.txt"), encoding="utf-8") as lines:
        off_topic = {line.strip().lower() for line in lines if line.strip()}
    with open(os.path.join(TEMPLATE, "data", "classification", "train_data.csv"), encoding="utf-8") as table:
        questions = {line.split(",", 1)[1].strip().strip('"').lower() for line in table if "," in line}
    assert len(off_topic) > 50
    assert not off_topic & questions


def test_the_answer_networks_lstm_trains_as_the_plain_layer_and_saves_as_one(tmp_path):
    """model.cpu_lstm leaves out Keras's choice between a graphics card's form and the plain loop: the
    same outputs as an ordinary LSTM of the same weights, inside a compiled function too, and saved as one."""
    script = """
import os, sys
os.environ["TF_USE_LEGACY_KERAS"] = "1"
import numpy as np, tensorflow as tf, tf_keras
from model import cpu_lstm
inputs = tf_keras.layers.Input(shape=(5, 3))
fast = tf_keras.Model(inputs, cpu_lstm(4, return_sequences=True)(inputs))
plain = tf_keras.Model(inputs, tf_keras.layers.LSTM(4, return_sequences=True)(inputs))
plain.set_weights(fast.get_weights())
x = np.random.default_rng(1).normal(size=(2, 5, 3)).astype("float32")
assert np.allclose(tf.function(fast)(x), tf.function(plain)(x), atol=1e-6)
fast.save(sys.argv[1], save_format="h5")
loaded = tf_keras.models.load_model(sys.argv[1], compile=False)
assert type(loaded.layers[1]) is tf_keras.layers.LSTM
assert np.allclose(loaded(x), plain(x), atol=1e-6)
print("same")
"""
    shutil.copy(os.path.join(TEMPLATE, "model.py"), tmp_path / "model.py")
    result = subprocess.run([sys.executable, "-c", script, str(tmp_path / "lstm.h5")], cwd=str(tmp_path),
                            capture_output=True, text=True, timeout=300)
    assert result.returncode == 0, result.stderr[-3000:]
    assert result.stdout.strip().endswith("same")


@pytest.mark.parametrize("line, batch_size", [
    ("batch_size = 16\n", 16),
    ("", 1),  # a hand-edited config.py without the key: the module's default, as the host's option table has it
])
def test_the_question_classifier_takes_its_batch_size_from_config_or_the_default(tmp_path, line, batch_size):
    for name in ("chatbot_data.py", "model.py", "train_keras_with_qnet_classification.py"):
        shutil.copy(os.path.join(TEMPLATE, name), tmp_path / name)
    shutil.copytree(os.path.join(COMMON_PYTHON, "utils"), tmp_path / "utils")
    shutil.copytree(os.path.join(TEMPLATE, "pyqnet"), tmp_path / "pyqnet")
    with open(os.path.join(TEMPLATE, "config.py"), encoding="utf-8") as source:
        config = [text for text in source if not text.startswith("batch_size")]
    (tmp_path / "config.py").write_text("".join(config) + line, encoding="utf-8")
    result = subprocess.run([sys.executable, "-c", "from train_keras_with_qnet_classification import "
                             "classifier_settings; print(classifier_settings().batch_size)"],
                            cwd=str(tmp_path), capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    assert result.stdout.split()[-1] == str(batch_size)
