"""The audio templates' sound features: clips of exactly one second, WAV
reading in every sample format, the speaker's voice profile and the speech picture of mel bands."""
import os

import numpy as np
import pytest
from scipy.io import wavfile

from utils.spectrogram_utils import (
    CLIP_SAMPLES,
    MEL_BANDS,
    PROFILE_BANDS,
    SPEECH_FRAMES,
    hz_to_mel,
    mel_band_edges,
    mel_filterbank,
    mel_to_hz,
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


# Known values of the mel bands (Slaney's scale, triangles of area one), as the speech embedding network's own
# front end holds them: frequencies (Hz) of edges, and weights of bands 0 and 31 on their bins (31.25 Hz apart).
# The app's test holds the same table.
MEL_EDGES = {0: 60.0, 1: 127.7125, 2: 195.425, 17: 1243.2335, 33: 3800.0}
MEL_WEIGHTS = {0: {2: 0.0005453, 4: 0.0141767, 6: 0.0017285}, 31: {106: 0.0001321, 114: 0.0037416, 121: 0.0002954}}


def test_the_mel_bands_have_their_known_edges_and_weights():
    edges = mel_band_edges()
    assert edges.shape == (34,)
    for index, hz in MEL_EDGES.items():
        assert edges[index] == pytest.approx(hz, abs=1e-4), index
    # Linear below 1 kHz (15 mels there), logarithmic above: 27 mels more for every factor of 6.4.
    assert hz_to_mel(1000.0) == pytest.approx(15.0)
    assert hz_to_mel(6400.0) == pytest.approx(42.0)
    assert mel_to_hz(hz_to_mel(3456.0)) == pytest.approx(3456.0)
    assert mel_to_hz(hz_to_mel(456.0)) == pytest.approx(456.0)
    bank = mel_filterbank()
    assert bank.shape == (32, 257)
    for band, weights in MEL_WEIGHTS.items():
        taken = np.flatnonzero(bank[band])
        assert (taken.min(), taken.max()) == (min(weights), max(weights)), band
        for bin_, weight in weights.items():
            assert bank[band, bin_] == pytest.approx(weight, abs=5e-8), (band, bin_)


def half_tone(frequency, amplitude=0.5):
    """Half a second of silence, then half a second of a tone. With the half second of silence on each side of
    the second, frames of 512 every 160 samples: frames 0 to 96 silent, 100 to 146 wholly in the tone."""
    return np.concatenate([np.zeros(8000, dtype=np.float32), tone(frequency, 0.5, amplitude=amplitude)])


# A tone at a band's peak frequency.
@pytest.mark.parametrize("frequency, band", [(127.7, 0), (330.9, 3), (1008.3, 13), (1762.7, 21), (3543.7, 31)])
def test_a_tone_lands_in_its_mel_band_at_any_level(frequency, band):
    picture = spectrogram_image(half_tone(frequency))[:, :, 0]
    assert picture.shape == (SPEECH_FRAMES, MEL_BANDS) == (197, 32)
    rise = picture[100:147].mean(axis=0) - picture[:97].mean(axis=0)
    assert int(np.argmax(rise)) == band
    # The clip is scaled to one peak first: the level of a recording does not count.
    assert np.allclose(spectrogram_image(half_tone(frequency, amplitude=0.02))[:, :, 0], picture, atol=1e-3)
    # Rows are time: the silence is the floor, 80 dB (8 after the division by 10) below the loudest value, in
    # every row before the tone; the tone looks the same in every row of it.
    assert np.allclose(picture[:97], picture.max() - 8.0)
    assert np.allclose(picture[100:147, band], picture[120, band], atol=0.03)
    assert picture[120, band] == pytest.approx(picture.max(), abs=1e-3)


def test_silence_is_one_value_and_the_picture_is_that_of_the_embedding_networks_own_front_end():
    assert np.allclose(spectrogram_image(np.zeros(16000, dtype=np.float32)), 10 * np.log10(1e-10) / 10 + 2)
    # A tone at 1 kHz (bin 32 exactly), scaled to a peak of half of full scale: in every frame its spectrum is the
    # window's own, moved to bin 32, at half the tone's amplitude; its loudest band's power in decibels, divided
    # by 10 with 2 added, is the picture's value there.
    picture = spectrogram_image(tone(1000.0, 1))[:, :, 0]
    window = np.zeros(512)
    window[56:456] = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(400) / 400)
    spectrum = (16384.0 / 2 * np.abs(np.fft.fft(window))) ** 2
    power = mel_filterbank() @ spectrum[(np.arange(257) - 32) % 512]
    assert picture[120].max() == pytest.approx(10 * np.log10(power.max()) / 10 + 2, abs=1e-3)
    assert int(np.argmax(picture[120])) == int(np.argmax(power))


def test_pictures_made_a_few_clips_at_a_time_are_those_made_all_at_once():
    clips = [voice(frequency, 1, amplitude) for frequency, amplitude in
             [(300, 0.5), (1200, 0.1), (2500, 0.9), (4000, 0.3), (6000, 0.05)]]
    # From a generator, two at a time over five clips: the last lot holds a single clip.
    pictures = spectrogram_images((clip for clip in clips), at_once=2)
    assert pictures.shape == (5, 197, 32, 1)
    assert np.array_equal(pictures, spectrogram_images(clips, at_once=len(clips)))
    assert np.array_equal(pictures[3], spectrogram_image(clips[3]))
    assert spectrogram_images(iter([]), at_once=2).shape == (0, 197, 32, 1)


def test_sound_files_of_the_class_folders_in_order(tmp_path):
    for name in ("yes/b.wav", "yes/a.wav", "no/c.wav"):
        os.makedirs(tmp_path / os.path.dirname(name), exist_ok=True)
        (tmp_path / name).write_bytes(b"")
    files = sound_files(str(tmp_path), ["no", "yes", "missing"])
    assert [(os.path.relpath(path, tmp_path), label) for path, label in files] == [
        (os.path.join("no", "c.wav"), 0), (os.path.join("yes", "a.wav"), 1), (os.path.join("yes", "b.wav"), 1)]
