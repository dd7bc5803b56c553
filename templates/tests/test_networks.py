"""How the templates' Keras networks train (utils/networks.py) and say their progress (utils/log_utils.py): early
stopping that keeps the best weights, batch sizes that fit the project, progress lines with the time left."""
import os

import numpy as np
import pytest

os.environ.setdefault("TF_USE_LEGACY_KERAS", "1")
os.environ.setdefault("TF_CPP_MIN_LOG_LEVEL", "2")

from utils.log_utils import Progress, progress_line  # noqa: E402
from utils.networks import compile_classifier, fit_classifier, fitting_batch_size, stopping_summary  # noqa: E402


@pytest.mark.parametrize("examples, largest, expected", [
    (54, 32, 1),      # a sample project: every picture a step of its own
    (270, 32, 8),     # small enough that an epoch keeps 32 steps
    (1080, 32, 32),   # the batch size set is the most
    (100000, 32, 32),
    (0, 32, 1),
    (1080, 1, 1),     # a batch size of 1 set by the user stays 1
])
def test_fitting_batch_size(examples, largest, expected):
    assert fitting_batch_size(examples, largest) == expected


def test_progress_lines_at_most_every_interval_with_the_time_left(capsys):
    clock = iter([0.0, 2.0, 3.5, 4.0, 7.0, 8.0])
    progress = Progress(8, "epochs", interval=3.0, clock=lambda: next(clock))
    for done in (1, 2, 3, 4, 8):
        progress.advance(done)
    assert capsys.readouterr().out.splitlines() == [
        "> progress: 2/8 epochs, 10 s left", "> progress: 4/8 epochs, 7 s left", "> progress: 8/8 epochs, 0 s left"]
    assert progress_line(1, 3, "pictures") == "progress: 1/3 pictures"


def _tiny_classifier():
    import tf_keras

    tf_keras.utils.set_random_seed(7)
    model = tf_keras.Sequential([tf_keras.layers.Input(shape=(1,)), tf_keras.layers.Dense(2),
                                 tf_keras.layers.Activation("softmax")])
    return compile_classifier(model, class_indices=True)


def _dataset(xs, ys):
    import tensorflow as tf

    return tf.data.Dataset.from_tensor_slices((np.array(xs, "float32")[:, None], np.array(ys, "int32"))).batch(4)


def test_training_stops_when_validation_stops_improving_and_keeps_the_best_weights(capsys):
    # The validation examples say the opposite of the training ones: the better
    # the network learns, the worse its validation loss, so the best epoch is
    # the first one that counts.
    xs = [0.0, 1.0] * 8
    train = _dataset(xs, [0, 1] * 8)
    contrary = _dataset(xs, [1, 0] * 8)
    model = _tiny_classifier()
    model.optimizer.learning_rate.assign(0.1)
    history = fit_classifier(model, train, contrary, 40, "the tiny network", patience=3, first_counted=2)

    losses = history.history["val_loss"]
    assert len(losses) == 2 + 1 + 3 < 40
    best = int(np.argmin(losses[2:])) + 2
    assert best == 2
    assert model.evaluate(contrary, verbose=0)[0] == pytest.approx(losses[best], rel=1e-5)
    assert model.evaluate(contrary, verbose=0)[0] < losses[-1]
    assert "> the tiny network: 6 of at most 40 epochs (the validation loss had not improved for 3 epochs); " \
           "the weights of epoch 3 are kept, those of the lowest validation loss" in capsys.readouterr().out


def test_training_that_keeps_improving_runs_every_epoch():
    xs = [0.0, 1.0] * 8
    train = _dataset(xs, [0, 1] * 8)
    model = _tiny_classifier()
    model.optimizer.learning_rate.assign(0.1)
    history = fit_classifier(model, train, train, 8, "the tiny network", patience=3, first_counted=2, min_gain=0.0)
    assert len(history.history["loss"]) == 8


@pytest.mark.parametrize("epochs, ran, best, stopped, expected", [
    (60, 17, 12, True, "face: 17 of at most 60 epochs (the validation loss had not improved for 5 epochs); "
                       "the weights of epoch 12 are kept, those of the lowest validation loss"),
    (60, 60, 58, False, "face: 60 of at most 60 epochs (all of them); "
                        "the weights of epoch 58 are kept, those of the lowest validation loss"),
    (3, 3, None, False, "face: 3 of at most 3 epochs (all of them); the weights of the last epoch are kept"),
])
def test_stopping_summary(epochs, ran, best, stopped, expected):
    assert stopping_summary("face", epochs, ran, best, stopped) == expected
