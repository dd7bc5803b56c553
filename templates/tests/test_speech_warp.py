"""The speech build's frequency warp of its training pictures: a picture warped by a factor is that of the same
sound with its frequencies that many times as high, as a shorter vocal tract raises a voice's formants."""
import os
import sys

import numpy as np
import pytest

from conftest import TEMPLATES
from utils.spectrogram_utils import spectrogram_image

sys.path.insert(0, os.path.join(TEMPLATES, "vocatrix"))
os.environ.setdefault("TF_USE_LEGACY_KERAS", "1")
from train_keras_with_qnet import warp_sources, warped  # noqa: E402


def half_tone(frequency):
    """Half a second of silence, then of a tone: frames 0 to 30 of the picture silent, 33 to 63 in the tone."""
    t = np.arange(8000) / 16000
    return np.concatenate([np.zeros(8000), 0.5 * np.sin(2 * np.pi * frequency * t)]).astype(np.float32)


def tone_band(picture):
    """The band that rises most when the tone starts."""
    return int(np.argmax(picture[33:, :, 0].mean(axis=0) - picture[:31, :, 0].mean(axis=0)))


@pytest.mark.parametrize("frequency, factor", [(400, 0.8), (500, 1.2), (1000, 0.85), (3000, 1.15), (5000, 1.2)])
def test_a_warped_picture_is_that_of_the_sound_at_its_frequencies_times_the_factor(frequency, factor):
    picture = spectrogram_image(half_tone(frequency))
    moved = tone_band(spectrogram_image(half_tone(frequency * factor)))
    assert abs(moved - tone_band(picture)) >= 2
    assert tone_band(warped(picture, factor)) == moved


def test_no_warp_keeps_the_picture_and_bands_beyond_the_picture_take_its_edge():
    picture = np.random.default_rng(3).normal(size=(64, 64, 1))
    assert np.allclose(warped(picture, 1.0), picture)
    assert np.allclose(warp_sources(1.0), np.arange(64))
    # Raised frequencies: the lowest bands come from below the picture and take its lowest band's values.
    raised = warp_sources(1.2)
    assert raised[0] == 0 and 0 < raised[1] < 1 and np.all(np.diff(raised) > 0)
    assert np.array_equal(warped(picture, 1.2)[:, 0], picture[:, 0])
    # Lowered ones: the highest bands come from above it and take its highest band's values.
    lowered = warp_sources(0.8)
    assert lowered[-1] == 63 and np.array_equal(warped(picture, 0.8)[:, -1], picture[:, -1])
