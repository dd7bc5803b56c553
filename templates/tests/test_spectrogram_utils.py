"""The audio templates' sound features: clips of exactly one second, WAV
reading in every sample format, the speaker's voice profile and the speech picture."""
import os

import numpy as np
import pytest
from scipy.io import wavfile

from utils.spectrogram_utils import (
    CLIP_SAMPLES,
    PROFILE_BANDS,
    pad_or_cut,
    read_wav,
    sound_files,
    spectrogram_image,
    spectrogram_images,
    voice_profile,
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
    assert int(np.argmax(np.abs(np.fft.rfft(samples)))) == 300


def test_a_file_that_is_not_a_wav_names_itself(tmp_path):
    path = tmp_path / "notes.wav"
    path.write_text("not a sound")
    with pytest.raises(ValueError, match="notes.wav"):
        read_wav(str(path))


def voice(frequency, seconds, amplitude=0.5):
    """A tone over faint white noise, as a recording has its background."""
    noise = np.random.default_rng(5).normal(0, 1e-3 * amplitude, int(seconds * 16000))
    return (tone(frequency, seconds, amplitude=amplitude) + noise).astype(np.float32)


@pytest.mark.parametrize("frequency", [1000, 3000, 5000])
def test_the_voice_profile_of_a_tone_peaks_in_its_band_at_any_level(frequency):
    # Bands of 62.5 Hz from 31.25 Hz (bins 1 and 2 of 512 at 16 kHz) on.
    profile = voice_profile(voice(frequency, 1))
    assert profile.shape == (PROFILE_BANDS,) == (128,)
    band = int((frequency / 31.25 - 1) // 2)
    assert profile[band] == profile.max() == 1.0
    assert max(profile[band - 4], profile[band + 4]) < 0.6
    assert np.allclose(voice_profile(voice(frequency, 1, amplitude=0.01)), profile, atol=1e-3)


def test_pauses_do_not_count_in_the_voice_profile():
    sound = voice(400, 1) + voice(1200, 1, amplitude=0.2)
    # The sound fades out into the pause and in again, as speech does, without a click.
    fade = np.ones(16000, dtype=np.float32)
    fade[7872:8192] = np.linspace(1, 0, 320)
    fade[8192:8512] = np.linspace(0, 1, 320)
    # A pause with its background noise, 40 dB below the sound: white, unlike the sound.
    pause = np.random.default_rng(6).normal(0, 3e-3, 24000).astype(np.float32)
    paused = np.concatenate([(sound * fade)[:8192], pause, (sound * fade)[8192:]])
    assert np.abs(voice_profile(paused) - voice_profile(sound)).max() < 0.05


def test_a_short_clip_has_a_profile_and_a_long_one_counts_its_first_20_seconds():
    assert voice_profile(tone(500, 0.01)).shape == (PROFILE_BANDS,)
    first = voice(700, 20)
    assert np.array_equal(voice_profile(np.concatenate([first, voice(3000, 5)])), voice_profile(first))


def test_the_spectrogram_picture_shows_a_tone_at_its_height():
    silence = spectrogram_image(np.zeros(16000, dtype=np.float32))
    assert silence.shape == (64, 64, 1) and np.allclose(silence, np.log(0.01))
    picture = spectrogram_image(tone(4000, 1))[:, :, 0]
    # The clip is scaled to a peak of 1 first: the level of a recording does not count.
    assert np.allclose(spectrogram_image(tone(4000, 1, amplitude=0.02))[:, :, 0], picture, atol=1e-3)
    # Columns are the 129 frequency bins from 0 to 8 kHz, scaled to 64: 4 kHz sits in the middle.
    assert abs(int(np.argmax(picture.mean(axis=0))) - 32) <= 1
    # Rows are time: a steady tone looks the same in every row.
    assert np.allclose(picture, picture[0], rtol=1e-3, atol=1e-3)


def test_pictures_made_a_few_clips_at_a_time_are_those_made_all_at_once():
    clips = [voice(frequency, 1, amplitude) for frequency, amplitude in
             [(300, 0.5), (1200, 0.1), (2500, 0.9), (4000, 0.3), (6000, 0.05)]]
    # From a generator, two at a time over five clips: the last lot holds a single clip.
    pictures = spectrogram_images((clip for clip in clips), at_once=2)
    assert pictures.shape == (5, 64, 64, 1)
    assert np.array_equal(pictures, spectrogram_images(clips, at_once=len(clips)))
    assert np.array_equal(pictures[3], spectrogram_image(clips[3]))
    assert spectrogram_images(iter([]), at_once=2).shape == (0, 64, 64, 1)


def test_sound_files_of_the_class_folders_in_order(tmp_path):
    for name in ("yes/b.wav", "yes/a.wav", "no/c.wav"):
        os.makedirs(tmp_path / os.path.dirname(name), exist_ok=True)
        (tmp_path / name).write_bytes(b"")
    files = sound_files(str(tmp_path), ["no", "yes", "missing"])
    assert [(os.path.relpath(path, tmp_path), label) for path, label in files] == [
        (os.path.join("no", "c.wav"), 0), (os.path.join("yes", "a.wav"), 1), (os.path.join("yes", "b.wav"), 1)]
