"""The text classifiers' shared pieces: the word vectors, the network over them, and the result rule that the
build's test figures share with the apps."""
import json
import os
import subprocess
import sys

import numpy as np
import pytest

from conftest import COMMON_PYTHON, TEMPLATES
from test_qnet_training import staged_pyqnet_folder
from utils.text_classifier import (
    NO_KNOWN_WORDS,
    classify_text,
    confusion_lines,
    create_text_network,
    one_word_less_copies,
    even_targets,
    half_precision,
    mixed_in,
    one_hot,
    text_verdict,
    token_rows,
)
from utils.text_utils import CHAT_REMOVED, HEADLINE_REMOVED, read_word_vectors

SHIPPED_VECTORS = os.path.join(TEMPLATES, "common", "text", "word_vectors.npz")


def write_vectors(path, words, vectors):
    np.savez(path, words=np.asarray(words), vectors=np.asarray(vectors, dtype=np.float16))


def test_the_first_words_of_a_vector_file_with_a_zero_row_for_the_padding(tmp_path):
    path = str(tmp_path / "vectors.npz")
    write_vectors(path, ["the", "sun", "rises"], [[1, 2], [3, 4], [5, 6]])
    dictionary, rows = read_word_vectors(path, 2)
    assert dictionary == {"the": 1, "sun": 2}
    assert rows.tolist() == [[0, 0], [1, 2], [3, 4]]
    assert rows.dtype == np.float32


def test_a_file_without_words_and_vectors_is_refused_by_name(tmp_path):
    path = tmp_path / "vectors.npz"
    np.savez(str(path), vectors=np.zeros((2, 2)))
    with pytest.raises(ValueError, match=r"vectors\.npz: not a word vector file"):
        read_word_vectors(str(path), 2)


def test_the_shipped_vectors_hold_words_the_apps_can_look_up():
    dictionary, rows = read_word_vectors(SHIPPED_VECTORS, 50000)
    assert rows.shape == (50001, 50)
    for word in ("lakers", "inflation", "telescope", "ceasefire", "pizza", "hello"):
        assert word in dictionary, word
    # The apps remove full stops and commas and lower-case every word.
    assert not [word for word in dictionary if "." in word or "," in word or word != word.lower()]


def test_the_network_keeps_the_word_vectors_as_they_are():
    import tf_keras

    rows = np.asarray([[0, 0], [1, 0.5], [0.25, -1]], dtype=np.float32)
    model = create_text_network(rows, 4, 3, 2)
    model.compile(optimizer="adam", loss="categorical_crossentropy")
    model.fit(np.asarray([[0, 1, 2, 1], [2, 2, 1, 0]], dtype=np.float32), np.eye(2), epochs=2, verbose=0)
    embedding = [layer for layer in model.layers if isinstance(layer, tf_keras.layers.Embedding)][0]
    assert np.array_equal(embedding.get_weights()[0], rows)
    # The description of the network does not carry the vectors.
    assert len(model.to_json()) < 5000


def test_half_precision_leaves_only_values_that_float16_holds():
    import tf_keras

    model = tf_keras.Sequential([tf_keras.layers.Input(shape=(3,)), tf_keras.layers.Dense(4)])
    model.set_weights([np.full((3, 4), 0.1, dtype=np.float32), np.full(4, 1 / 3, dtype=np.float32)])
    half_precision(model)
    for weights in model.get_weights():
        assert np.array_equal(weights, weights.astype(np.float16).astype(np.float32))
    assert model.get_weights()[0][0, 0] == np.float32(np.float16(0.1))


DICTIONARY = {"oil": 1, "prices": 2, "rise": 3}


def test_a_text_without_a_known_word_is_not_classified():
    computed = []

    def compute(inputs):
        computed.append(inputs)
        return [1.0, 0.0]

    network = lambda x, training=False: np.asarray(x)  # noqa: E731
    for text in ("", "   ", "Привет, мир", "🙂", "zzq blorft?"):
        assert classify_text(network, compute, DICTIONARY, text, 4, HEADLINE_REMOVED) is None
    assert computed == []
    # Known words reach the engine as the padded tokens, on its grid.
    assert classify_text(network, compute, DICTIONARY, "Oil prices?", 4, CHAT_REMOVED) == [1.0, 0.0]
    assert computed == [[0.0, 0.0, 1.0, 2.0]]


@pytest.mark.parametrize("outputs, verdict", [
    (None, NO_KNOWN_WORDS),
    ([0.0, -1.0, 0.0], None),
    ([2.0, 2.0, 1.0], "business"),  # equal shares: the first
    ([1.0, 2.0, float("nan")], "science"),
    ([-3.0, 0.0, 0.5], "sports"),
])
def test_the_verdict_follows_the_apps_result_rule(outputs, verdict):
    assert text_verdict(outputs, ["business", "science", "sports"]) == verdict


def test_rows_without_a_known_word_are_left_out_of_training_with_a_warning(capsys):
    kept = token_rows([("a", "Oil prices rise"), ("b", "???"), ("c", "rise")], DICTIONARY, 3, HEADLINE_REMOVED, "t.csv")
    assert kept == [([1, 2, 3], ("a", "Oil prices rise")), ([0, 0, 3], ("c", "rise"))]
    assert "t.csv: row 2: no known word" in capsys.readouterr().out


def test_the_confusion_matrix_has_a_column_for_verdicts_that_are_no_class():
    lines = confusion_lines(["a", "a", "b"], ["a", NO_KNOWN_WORDS, "a"], ["a", "b"])
    assert [line.split() for line in lines] == [["a", "b", "no", "known", "words"], ["a", "1", "0", "1"],
                                                ["b", "1", "0", "0"]]


def test_texts_of_no_class_learn_even_shares_in_a_seeded_order_among_the_others():
    # Classed rows first, then those of no class: the validation split, the last tenth of the rows, would
    # otherwise hold texts of no class alone.
    sequences = [[k, 1] for k in range(90)]
    others = [[1000 + k, 2] for k in range(30)]
    x, y = mixed_in(sequences, one_hot([k % 3 for k in range(90)], 3), others, even_targets(30, 3))
    assert sorted(x[:, 0].tolist()) == sorted(float(row[0]) for row in sequences + others)
    for row, target in zip(x, y):
        if row[0] >= 1000:
            assert row[1] == 2 and np.allclose(target, [1 / 3] * 3)
        else:
            assert row[1] == 1 and target.tolist() == one_hot([int(row[0]) % 3], 3)[0].tolist()
    last = x[-12:, 0]
    assert (last >= 1000).any() and (last < 1000).any()
    again, _ = mixed_in(sequences, one_hot([k % 3 for k in range(90)], 3), others, even_targets(30, 3))
    assert np.array_equal(again, x)


def test_the_copies_of_training_texts_that_miss_one_word():
    x = np.asarray([[0, 0, 5, 6, 7], [0, 0, 0, 8, 9], [1, 2, 3, 4, 4]], dtype="float32")
    copies = one_word_less_copies(x, 5).astype(int).tolist()
    assert copies == [
        [0, 0, 0, 6, 7], [0, 0, 0, 5, 7], [0, 0, 0, 5, 6],  # three words: each left out once
        # two words keep no copy; a repeated word is left out once for each place it holds
        [0, 2, 3, 4, 4], [0, 1, 3, 4, 4], [0, 1, 2, 4, 4], [0, 1, 2, 3, 4], [0, 1, 2, 3, 4],
    ]


WORDS = ["oil", "prices", "rise", "fall", "team", "wins", "cup", "final"]
ROWS = [("markets", "oil prices rise"), ("markets", "oil prices fall"), ("markets", "prices rise"),
        ("sport", "team wins cup"), ("sport", "team wins final"), ("sport", "cup final")]


def engine_table(path):
    with open(path, encoding="utf-8") as table:
        header = table.readline().strip().split(",")
        outputs = [k for k, name in enumerate(header) if name.startswith("out")]
        return [[float(line.split(",")[k]) for k in outputs] for line in table if line.strip()]


TRAIN = """
import json, os, sys
os.environ["TF_USE_LEGACY_KERAS"] = "1"
sys.path[:0] = [%r, %r]
import numpy as np, tf_keras
from pyqnet import pyqnet
from utils.text_classifier import TextClassifierSettings, one_word_less_copies, train_text_classifier
from utils.text_utils import CHAT_REMOVED
settings = TextClassifierSettings(
    model_path="model", max_features=9, sequence_length=4, removed=CHAT_REMOVED, filters=4, keras_epochs=2,
    qnet_epochs=3, batch_size=2, with_keras_report=False, with_qnet_report=False, report_subject="test",
    engine_intervals=8, engine_learns_network_on_copies=sys.argv[1] == "1")
train_text_classifier(pyqnet, settings, ["markets", "sport"], %r, vectors="vectors.npz")
network = tf_keras.models.load_model(os.path.join("model", "keras_model_with_dense.h5"), compile=False)
# the copies of "oil prices rise"
outputs = np.asarray(network(one_word_less_copies(np.asarray([[0, 1, 2, 3]], dtype="float32"), 4))) * 100
print(json.dumps(outputs.tolist()))
"""


@pytest.mark.parametrize("learns_network", [False, True])
def test_the_engine_learns_the_targets_and_the_networks_outputs_on_the_copies(tmp_path, learns_network):
    write_vectors(tmp_path / "vectors.npz", WORDS, np.random.default_rng(1).normal(size=(len(WORDS), 6)))
    script = TRAIN % (COMMON_PYTHON, staged_pyqnet_folder(), ROWS)
    result = subprocess.run([sys.executable, "-c", script, "1" if learns_network else "0"], cwd=str(tmp_path),
                            capture_output=True, text=True, timeout=300)
    assert result.returncode == 0, result.stderr
    outputs = json.loads(result.stdout.strip().splitlines()[-1])
    targets = engine_table(tmp_path / "training_data.csv")
    # The training texts keep their targets, first
    assert sorted(map(tuple, targets[:len(ROWS)])) == sorted([(100.0, 0.0)] * 3 + [(0.0, 100.0)] * 3)
    copies = targets[len(ROWS):]
    if not learns_network:
        assert copies == []
        return
    assert len(copies) == 4 * 3  # four texts of three words, three copies each
    assert all(0.0 < value < 100.0 for row in copies for value in row)
    for expected in outputs:
        assert any(np.allclose(row, expected, atol=1e-3) for row in copies)
