"""Sound features of the audio templates, the same as their web apps compute:
16 kHz mono clips, the spectrogram picture of one second for the speech
network and the voice profile of a whole clip for the speaker engine.
"""
import math
import os

import numpy as np

SAMPLE_RATE = 16000
CLIP_SAMPLES = 16000
# The speech picture is the log-mel spectrogram that the speech embedding
# network (the speech template's utils/speech_embedding.py) was trained on:
# the power of frames of MEL_FRAME_LENGTH samples every MEL_FRAME_STEP (10
# ms), each shaped by a periodic Hann window of MEL_WINDOW_LENGTH samples in
# its middle, in MEL_BANDS bands on Slaney's mel scale (linear below 1 kHz,
# logarithmic above) from MEL_LOWEST_HZ to MEL_HIGHEST_HZ, each band a
# triangle of area one; in decibels of samples on the scale of 16-bit ones,
# none lower than DECIBEL_RANGE below the picture's loudest, divided by 10
# with 2 added. A network fed other values than those it learnt from names
# nothing right, so every constant here is the one it was trained with.
MEL_FRAME_LENGTH = 512
MEL_WINDOW_LENGTH = 400
MEL_FRAME_STEP = 160
MEL_BANDS = 32
MEL_LOWEST_HZ = 60.0
MEL_HIGHEST_HZ = 3800.0
POWER_FLOOR = 1e-10
DECIBEL_RANGE = 80.0
# The clip is scaled to a peak of half of full scale, so that a loud and a
# quiet recording of a word make one picture, and has SPEECH_MARGIN samples
# of silence on each side, so that a word at the very start or end of the
# second still lies inside some of the network's 0.76 s windows.
SPEECH_PEAK = 16384.0
SPEECH_MARGIN = 8000
SPEECH_FRAMES = (CLIP_SAMPLES + 2 * SPEECH_MARGIN - MEL_FRAME_LENGTH) // MEL_FRAME_STEP + 1
_WINDOW_START = (MEL_FRAME_LENGTH - MEL_WINDOW_LENGTH) // 2
_MEL_WINDOW = np.zeros(MEL_FRAME_LENGTH)
_MEL_WINDOW[_WINDOW_START:_WINDOW_START + MEL_WINDOW_LENGTH] = 0.5 - 0.5 * np.cos(
    2 * np.pi * np.arange(MEL_WINDOW_LENGTH) / MEL_WINDOW_LENGTH)
# Slaney's mel scale: 3 mels for every 200 Hz up to 1 kHz, then 27 for
# every factor of 6.4.
_LINEAR_HZ_PER_MEL = 200.0 / 3.0
_LOG_START_HZ = 1000.0
_LOG_START_MEL = _LOG_START_HZ / _LINEAR_HZ_PER_MEL
_MELS_PER_LOG = 27.0 / math.log(6.4)
# The voice profile: the average power spectrum of the clip's sounding frames
# (32 ms, Hann window, every 16 ms), in decibels, in bands of 62.5 Hz up to
# 8 kHz, relative to the clip's own average so that the level of a recording
# does not count, scaled so that +-40 dB around the average spans 0 to 1.
PROFILE_FRAME = 512
PROFILE_STEP = 256
PROFILE_BAND_BINS = 2
PROFILE_BANDS = PROFILE_FRAME // 2 // PROFILE_BAND_BINS
# Frames more than this far below the loudest frame are pauses.
PROFILE_FLOOR_DB = 30.0
PROFILE_RANGE_DB = 80.0
# A recording counts up to its first 20 seconds.
PROFILE_MAX_SAMPLES = 20 * SAMPLE_RATE
# Spectrograms are made this many clips at a time: a clip's frames and their
# spectra take some ten times the memory of its finished picture, and a
# project of thousands of clips must not hold them all.
PICTURES_AT_ONCE = 256


def read_wav(path):
    """Samples of a WAV file as float32 in -1..1, first channel, resampled to 16 kHz.

    A file that is not a readable WAV raises ValueError naming it.
    """
    from scipy.io import wavfile
    from scipy.signal import resample_poly

    try:
        rate, data = wavfile.read(path)
    except (ValueError, OSError, EOFError) as error:
        raise ValueError("%s: not a readable WAV file (%s)" % (path, error)) from None
    if data.ndim > 1:
        data = data[:, 0]
    if data.dtype == np.uint8:
        samples = (data.astype(np.float32) - 128.0) / 128.0
    elif np.issubdtype(data.dtype, np.integer):
        samples = data.astype(np.float32) / float(-np.iinfo(data.dtype).min)
    else:
        samples = data.astype(np.float32)
    if rate != SAMPLE_RATE:
        common = math.gcd(int(rate), SAMPLE_RATE)
        samples = resample_poly(samples, SAMPLE_RATE // common, int(rate) // common).astype(np.float32)
    return samples


def pad_or_cut(samples, length=CLIP_SAMPLES):
    """The first `length` samples; a shorter clip padded with zeros at the end."""
    clip = np.zeros(length, dtype=np.float32)
    head = np.asarray(samples, dtype=np.float32)[:length]
    clip[:len(head)] = head
    return clip


def hz_to_mel(hz):
    """Frequencies in Hz on Slaney's mel scale, which is linear below 1 kHz and logarithmic above it, as the ear
    resolves pitch."""
    hz = np.asarray(hz, dtype=np.float64)
    logarithmic = _LOG_START_MEL + np.log(np.maximum(hz, _LOG_START_HZ) / _LOG_START_HZ) * _MELS_PER_LOG
    return np.where(hz >= _LOG_START_HZ, logarithmic, hz / _LINEAR_HZ_PER_MEL)


def mel_to_hz(mel):
    mel = np.asarray(mel, dtype=np.float64)
    logarithmic = _LOG_START_HZ * np.exp((np.maximum(mel, _LOG_START_MEL) - _LOG_START_MEL) / _MELS_PER_LOG)
    return np.where(mel >= _LOG_START_MEL, logarithmic, mel * _LINEAR_HZ_PER_MEL)


def mel_band_edges():
    """The MEL_BANDS + 2 frequencies (Hz), equally spaced in mel from MEL_LOWEST_HZ to MEL_HIGHEST_HZ, that
    shape the bands: band i rises from edge i to its peak at edge i + 1 and falls to zero at edge i + 2."""
    return mel_to_hz(np.linspace(hz_to_mel(MEL_LOWEST_HZ), hz_to_mel(MEL_HIGHEST_HZ), MEL_BANDS + 2))


def mel_filterbank():
    """MEL_BANDS x (MEL_FRAME_LENGTH / 2 + 1) weights of the FFT's power bins in each band: triangles on the
    bins' frequencies (see mel_band_edges), each scaled to an area of one (a peak of 2 / its width in Hz)."""
    edges = mel_band_edges()
    frequencies = np.arange(MEL_FRAME_LENGTH // 2 + 1) * (SAMPLE_RATE / MEL_FRAME_LENGTH)
    rising = (frequencies[None, :] - edges[:-2, None]) / (edges[1:-1, None] - edges[:-2, None])
    falling = (edges[2:, None] - frequencies[None, :]) / (edges[2:, None] - edges[1:-1, None])
    return np.maximum(0.0, np.minimum(rising, falling)) * (2.0 / (edges[2:] - edges[:-2]))[:, None]


def spectrogram_images(clips, at_once=PICTURES_AT_ONCE):
    """The SPEECH_FRAMES x MEL_BANDS x 1 pictures of one second each of `clips` (see MEL_FRAME_LENGTH and
    SPEECH_PEAK), time along the first axis and mel bands from low to high along the second. Computed in double
    precision, as the app does.

    `clips` may be any iterable, a generator too: it is read `at_once` clips at a time, so that only the
    finished pictures of all the clips are held at once."""
    bank = mel_filterbank().T
    frame_index = np.arange(MEL_FRAME_LENGTH)[None, :] + MEL_FRAME_STEP * np.arange(SPEECH_FRAMES)[:, None]
    finished, batch = [], []

    def make_pictures():
        frames = np.stack(batch)[:, frame_index] * _MEL_WINDOW
        power = np.square(np.abs(np.fft.rfft(frames, axis=2)))
        decibels = 10.0 * np.log10(np.maximum(power @ bank, POWER_FLOOR))
        loudest = decibels.max(axis=(1, 2), keepdims=True)
        pictures = np.maximum(decibels, loudest - DECIBEL_RANGE) / 10.0 + 2.0
        finished.append(pictures.astype(np.float32)[..., np.newaxis])
        batch.clear()

    for samples in clips:
        clip = pad_or_cut(samples).astype(np.float64)
        peak = float(np.max(np.abs(clip)))
        if peak > 0:
            clip = clip * (SPEECH_PEAK / peak)
        batch.append(np.pad(clip, SPEECH_MARGIN))
        if len(batch) == at_once:
            make_pictures()
    if batch:
        make_pictures()
    if not finished:
        return np.zeros((0, SPEECH_FRAMES, MEL_BANDS, 1), dtype=np.float32)
    return finished[0] if len(finished) == 1 else np.concatenate(finished)


def spectrogram_image(samples):
    """The picture of one clip (see spectrogram_images)."""
    return spectrogram_images([samples])[0]


def voice_profile(samples):
    """The PROFILE_BANDS values of a clip's voice profile (see above), each clipped to 0..1."""
    clip = np.asarray(samples, dtype=np.float64)[:PROFILE_MAX_SAMPLES]
    if len(clip) < PROFILE_FRAME:
        clip = np.concatenate([clip, np.zeros(PROFILE_FRAME - len(clip))])
    window = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(PROFILE_FRAME) / PROFILE_FRAME)
    starts = range(0, len(clip) - PROFILE_FRAME + 1, PROFILE_STEP)
    frames = np.stack([clip[start:start + PROFILE_FRAME] * window for start in starts])
    # Bins 1..256: the constant part of a frame says nothing of a voice.
    power = np.square(np.abs(np.fft.rfft(frames, axis=1)))[:, 1:]
    energy = power.sum(axis=1)
    sounding = power[energy >= energy.max() * 10.0 ** (-PROFILE_FLOOR_DB / 10.0)]
    bands = sounding.mean(axis=0).reshape(PROFILE_BANDS, PROFILE_BAND_BINS).sum(axis=1)
    decibels = 10.0 * np.log10(bands + 1e-12)
    return np.clip(0.5 + (decibels - decibels.mean()) / PROFILE_RANGE_DB, 0.0, 1.0)


def sound_files(path, class_names):
    """(file, class index) for every file in the class folders below `path`, in sorted order."""
    files = []
    for index, name in enumerate(class_names):
        folder = os.path.join(path, name)
        if not os.path.isdir(folder):
            continue
        for entry in sorted(os.scandir(folder), key=lambda entry: entry.name):
            if entry.is_file():
                files.append((entry.path, index))
    return files
