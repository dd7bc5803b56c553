"""Sound features of the audio templates, the same as their web apps compute:
16 kHz mono clips, the spectrogram picture of one second for the speech
network and the voice profile of a whole clip for the speaker engine.
"""
import math
import os

import numpy as np

SAMPLE_RATE = 16000
CLIP_SAMPLES = 16000
IMAGE_SIZE = 64
# The speech picture: the logarithm of the energy in IMAGE_SIZE mel bands
# (rows of the picture's second axis) of IMAGE_SIZE frames of the second
# (its first axis). Frames of 25 ms (a periodic Hann window) and an FFT of
# 512: at 31.25 Hz a bin, the lowest bands (about 26 Hz apart there) still
# each take in a bin or two. The step fits exactly IMAGE_SIZE frames into
# the second, so that the picture needs no resizing.
MEL_FRAME_LENGTH = 400
MEL_FFT_LENGTH = 512
MEL_FRAME_STEP = (CLIP_SAMPLES - MEL_FRAME_LENGTH) // (IMAGE_SIZE - 1)
MEL_BANDS = IMAGE_SIZE
# Below 60 Hz there is no voice; above 7.6 kHz a 16 kHz recording's
# anti-aliasing filter has cut most of what there was.
MEL_LOWEST_HZ = 60.0
MEL_HIGHEST_HZ = 7600.0
_MEL_WINDOW = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(MEL_FRAME_LENGTH) / MEL_FRAME_LENGTH)
# Added to the bands' energies before their logarithm: with the clip scaled
# to a peak of 1 a word's loudest band holds an energy of about 500 to 2000,
# and what lies more than about 60 dB below that all looks alike. Trained
# without some of the training voices, the network named 0.702 of their
# commands so, 0.694 with a floor of 0.01 and 0.672 with 0.0001 (runs of
# one setting differ by up to about 0.04).
LOG_FLOOR = 0.001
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
# spectra take some thirty times the memory of its finished 64 x 64 picture,
# and a project of thousands of clips must not hold them all.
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
    """Frequencies in Hz on the mel scale, which is close to linear below 1 kHz and to logarithmic above it, as
    the ear resolves pitch."""
    return 2595.0 * np.log10(1.0 + np.asarray(hz, dtype=np.float64) / 700.0)


def mel_to_hz(mel):
    return 700.0 * (10.0 ** (np.asarray(mel, dtype=np.float64) / 2595.0) - 1.0)


def mel_band_edges():
    """The MEL_BANDS + 2 frequencies (Hz), equally spaced in mel from MEL_LOWEST_HZ to MEL_HIGHEST_HZ, that
    shape the bands: band i rises from edge i to its peak at edge i + 1 and falls to zero at edge i + 2."""
    return mel_to_hz(np.linspace(hz_to_mel(MEL_LOWEST_HZ), hz_to_mel(MEL_HIGHEST_HZ), MEL_BANDS + 2))


def mel_filterbank():
    """MEL_BANDS x (MEL_FFT_LENGTH / 2 + 1) weights of the FFT's power bins in each band: triangles of height
    1 on the bins' frequencies (see mel_band_edges)."""
    edges = mel_band_edges()
    frequencies = np.arange(MEL_FFT_LENGTH // 2 + 1) * (SAMPLE_RATE / MEL_FFT_LENGTH)
    rising = (frequencies[None, :] - edges[:-2, None]) / (edges[1:-1, None] - edges[:-2, None])
    falling = (edges[2:, None] - frequencies[None, :]) / (edges[2:, None] - edges[1:-1, None])
    return np.maximum(0.0, np.minimum(rising, falling))


def spectrogram_images(clips, at_once=PICTURES_AT_ONCE):
    """The 64 x 64 x 1 pictures of one second each of `clips`, time along the first axis and mel bands from low
    to high along the second: the natural logarithm of each band's energy (see MEL_FRAME_LENGTH and LOG_FLOOR)
    in each frame of the second scaled to a peak of 1, less the band's mean over the second. The peak scaling
    makes a loud and a quiet recording of a word one picture; taking away each band's mean takes away much of
    what a voice and a room colour every sound with, which stays the same all through a word, and keeps how the
    word moves through the bands. Computed in double precision, as the app does.

    `clips` may be any iterable, a generator too: it is read `at_once` clips at a time, so that only the
    finished pictures of all the clips are held at once."""
    bank = mel_filterbank().T
    frame_index = np.arange(MEL_FRAME_LENGTH)[None, :] + MEL_FRAME_STEP * np.arange(IMAGE_SIZE)[:, None]
    finished, batch = [], []

    def make_pictures():
        frames = np.stack(batch)[:, frame_index].astype(np.float64) * _MEL_WINDOW
        power = np.square(np.abs(np.fft.rfft(frames, n=MEL_FFT_LENGTH, axis=2)))
        pictures = np.log(power @ bank + LOG_FLOOR)
        finished.append((pictures - pictures.mean(axis=1, keepdims=True)).astype(np.float32)[..., np.newaxis])
        batch.clear()

    for samples in clips:
        clip = pad_or_cut(samples)
        peak = float(np.max(np.abs(clip)))
        if peak > 0:
            clip = clip / np.float32(peak)
        batch.append(clip)
        if len(batch) == at_once:
            make_pictures()
    if batch:
        make_pictures()
    if not finished:
        return np.zeros((0, IMAGE_SIZE, IMAGE_SIZE, 1), dtype=np.float32)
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
