"""The audio templates' sound features: clips of exactly one second, WAV
reading in every sample format, the speaker spectrum and the speech picture."""
import os

import numpy as np
import pytest
from scipy.io import wavfile

from utils.spectrogram_utils import (
    CLIP_SAMPLES,
    SPECTRUM_BINS,
    pad_or_cut,
    read_wav,
    sound_files,
    spectrogram_image,
    spectrum,
)


def tone(frequency, seconds, rate=16000, amplitude=0.5):
    t = np.arange(int(seconds * rate)) / rate
    return (amplitude * np.sin(2 * np.pi * frequency * t)).astype(np.float32)


@pytest.mark.parametrize("length", [0, 1, 15999, 16000, 16001, 40000])
def test_a_clip_is_cut_or_padded_to_exactly_16000_samples(length):
    samples = np.arange(1, length + 1, dtype=np.float32)
    clip = pad_or_cut(samples)
    assert clip.shape == (CLIP_SAMPLES,)
    kept = min(length, CLIP_SAMPLES)
    assert np.array_equal(clip[:kept], samples[:kept])
    assert not clip[kept:].any()


@pytest.mark.parametrize("dtype, scale", [(np.int16, 32768), (np.int32, 2 ** 31), (np.float32, 1)])
def test_wav_samples_of_every_format_read_as_minus_one_to_one(tmp_path, dtype, scale):
    samples = tone(440, 0.5)
    path = str(tmp_path / "clip.wav")
    wavfile.write(path, 16000, (samples * (scale - 1) if scale > 1 else samples).astype(dtype))
    assert np.allclose(read_wav(path), samples, atol=1e-4)


def test_eight_bit_stereo_and_other_rates(tmp_path):
    left, right = tone(300, 1, rate=8000), tone(1000, 1, rate=8000)
    stereo = np.stack([left, right], axis=1)
    path = str(tmp_path / "stereo.wav")
    wavfile.write(path, 8000, np.round(stereo * 127 + 128).astype(np.uint8))
    samples = read_wav(path)
    # The first channel, resampled to 16 kHz: still one second, still 300 Hz.
    assert samples.shape == (16000,)
    assert int(np.argmax(spectrum(samples))) == 300


def test_a_file_that_is_not_a_wav_names_itself(tmp_path):
    path = tmp_path / "notes.wav"
    path.write_text("not a sound")
    with pytest.raises(ValueError, match="notes.wav"):
        read_wav(str(path))


@pytest.mark.parametrize("frequency", [1, 440, 999])
def test_a_pure_tone_peaks_in_its_own_bin(frequency):
    # One second at 16 kHz: bin k holds k Hz.
    magnitudes = spectrum(tone(frequency, 1))
    assert magnitudes.shape == (SPECTRUM_BINS,) == (1000,)
    assert int(np.argmax(magnitudes)) == frequency
    # A sine of amplitude a over N samples has magnitude a N / 2 in its bin.
    assert magnitudes[frequency] == pytest.approx(0.5 * 16000 / 2, rel=1e-3)


def test_the_spectrum_of_a_longer_clip_is_its_first_second():
    first = tone(200, 1)
    assert np.allclose(spectrum(np.concatenate([first, tone(700, 1.5)])), spectrum(first))


def test_the_spectrogram_picture_shows_a_tone_at_its_height():
    silence = spectrogram_image(np.zeros(16000, dtype=np.float32))
    assert silence.shape == (64, 64, 1) and not silence.any()
    picture = spectrogram_image(tone(4000, 1))[:, :, 0]
    # Columns are the 129 frequency bins from 0 to 8 kHz, scaled to 64: 4 kHz sits in the middle.
    assert abs(int(np.argmax(picture.mean(axis=0))) - 32) <= 1
    # Rows are time: a steady tone looks the same in every row.
    assert np.allclose(picture, picture[0], rtol=1e-3, atol=1e-3)


def test_sound_files_of_the_class_folders_in_order(tmp_path):
    for name in ("yes/b.wav", "yes/a.wav", "no/c.wav"):
        os.makedirs(tmp_path / os.path.dirname(name), exist_ok=True)
        (tmp_path / name).write_bytes(b"")
    files = sound_files(str(tmp_path), ["no", "yes", "missing"])
    assert [(os.path.relpath(path, tmp_path), label) for path, label in files] == [
        (os.path.join("no", "c.wav"), 0), (os.path.join("yes", "a.wav"), 1), (os.path.join("yes", "b.wav"), 1)]
