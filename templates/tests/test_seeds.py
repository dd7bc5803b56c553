"""Two builds of a project train the same networks: a small Keras network with everything that draws random numbers
in the templates' trainings (initial weights, dropout, a shuffled dataset, a shuffled list) trained twice, each time
in a fresh process as a build runs, gives the same weights to the bit."""
import hashlib
import os
import subprocess
import sys

from conftest import COMMON_PYTHON

TRAINING = """
import os, random, sys
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
os.environ["TF_USE_LEGACY_KERAS"] = "1"
sys.path.insert(0, sys.argv[1])
import numpy as np
from utils.seeds import seed_training

seed_training()
import tensorflow as tf
import tf_keras

order = list(range(64))
random.shuffle(order)
x = np.linspace(0, 1, 64 * 8 * 8, dtype="float32").reshape(64, 8, 8, 1)[order]
y = (np.arange(64) % 2)[order]
data = tf.data.Dataset.from_tensor_slices((x, y)).shuffle(64).batch(8)
model = tf_keras.Sequential([
    tf_keras.layers.Input(shape=(8, 8, 1)),
    tf_keras.layers.Conv2D(4, 3, padding="same", activation="relu"),
    tf_keras.layers.Dropout(0.2),
    tf_keras.layers.Flatten(),
    tf_keras.layers.Dense(2, activation="softmax"),
])
model.compile(optimizer="adam", loss="sparse_categorical_crossentropy")
model.fit(data, epochs=3, verbose=0)
weights = np.concatenate([w.ravel() for w in model.get_weights()] + [np.random.random(4), np.array(order)])
sys.stdout.buffer.write(weights.astype("float64").tobytes())
"""


def trained_weights():
    result = subprocess.run([sys.executable, "-c", TRAINING, COMMON_PYTHON], capture_output=True, timeout=300,
                            env=dict(os.environ, PYTHONHASHSEED="random"))
    assert result.returncode == 0, result.stderr.decode()
    return hashlib.sha256(result.stdout).hexdigest(), len(result.stdout)


def test_two_trainings_give_the_same_network():
    first, size = trained_weights()
    assert size > 8 * 100, "the network's weights were written"
    assert trained_weights() == (first, size)
