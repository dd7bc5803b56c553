"""The speech network's heads, trained side by side: the networks the app runs from the picture give the features
the engine learnt from and the mean of the heads' soft-maxes, and the report's history is the heads' mean."""
import json
import os
import subprocess
import sys

import pytest

from conftest import TEMPLATES

VOCATRIX = os.path.join(TEMPLATES, "vocatrix")
CLASSES = 3
# Two heads' Keras histories: the second stopped an epoch earlier.
HISTORIES = [{"loss": [4.0, 2.0, 1.0], "val_loss": [5.0, 3.0, 2.0]}, {"loss": [2.0, 1.0], "val_loss": [3.0, 2.0]}]

# Run in the template's folder, as its build runs: its `utils` is not the shared one that the tests import.
CHECK = r"""
import json, os, sys
os.environ["TF_USE_LEGACY_KERAS"] = "1"
sys.path.insert(0, os.getcwd())
import numpy as np
import train_keras_with_qnet as build
from utils.networks import partial_network

build.seed_training()
embedding, heads = build.create_model(%(classes)d)
rng = np.random.default_rng(1)
# Standardisation scales and shifts of their own in every head, as trained heads have (they all start alike):
# copies that took another head's, or none, would give other values.
standardising = 0
for head in heads:
    for layer in head.layers:
        if type(layer).__name__ == "LayerNormalization":
            gamma, beta = layer.get_weights()
            layer.set_weights([gamma * rng.uniform(0.5, 2.0, gamma.shape), rng.normal(size=beta.shape)])
            standardising += 1
pictures = (rng.normal(size=(6,) + build.PICTURE_SHAPE) + 2).astype("float32")
embeddings = embedding.predict(pictures, verbose=0)
learnt_from, _ = build.on_heads(heads)
features, whole = build.app_networks(embedding, heads, %(classes)d)
each = [partial_network(head).predict(embeddings, verbose=0) for head in heads]
mean = np.mean([head.predict(embeddings, verbose=0) for head in heads], axis=0)
print("RESULT " + json.dumps({
    "heads": len(heads),
    "standardising": standardising,
    "features": list(features.output_shape[1:]),
    "per_head": build.FEATURES,
    "app_against_engine": float(np.abs(features.predict(pictures, verbose=0)
                                       - learnt_from.predict(embeddings, verbose=0)).max()),
    "side_by_side": float(np.abs(learnt_from.predict(embeddings, verbose=0) - np.concatenate(each, axis=1)).max()),
    "heads_differ": float(np.abs(each[0] - each[-1]).max()),
    "soft_max": float(np.abs(whole.predict(pictures, verbose=0) - mean).max()),
    "history": build.mean_history(%(histories)s),
    "one_history": build.mean_history(%(histories)s[:1]),
}))
"""


@pytest.fixture(scope="module")
def checked():
    if not os.path.exists(os.path.join(VOCATRIX, "utils", "networks.py")):
        pytest.skip("the speech template's shared files are not staged (build the repository)")
    check = CHECK % {"classes": CLASSES, "histories": repr(HISTORIES)}
    run = subprocess.run([sys.executable, "-c", check], cwd=VOCATRIX, capture_output=True, text=True, timeout=600)
    assert run.returncode == 0, run.stderr[-3000:]
    line = [line for line in run.stdout.splitlines() if line.startswith("RESULT ")][-1]
    return json.loads(line[len("RESULT "):])


def test_the_apps_features_are_those_the_engine_learnt_from(checked):
    assert checked["heads"] > 1
    assert checked["standardising"] == checked["heads"]
    assert checked["features"] == [checked["heads"] * checked["per_head"]]
    assert checked["app_against_engine"] < 1e-4
    assert checked["side_by_side"] < 1e-5
    # Heads alike would pass the comparisons above whatever head each copy took its weights from.
    assert checked["heads_differ"] > 1e-2


def test_the_whole_network_gives_the_mean_of_the_heads_soft_maxes(checked):
    assert checked["soft_max"] < 1e-5


def test_the_reports_history_is_each_epochs_mean_over_the_heads_that_trained_it(checked):
    assert checked["history"] == {"loss": [3.0, 1.5, 1.0], "val_loss": [4.0, 2.5, 2.0]}
    assert checked["one_history"] == HISTORIES[0]
