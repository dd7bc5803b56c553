"""Sound features of the audio templates, the same as their web apps compute:
16 kHz mono clips, the spectrogram picture of one second for the speech
network and the voice profile of a whole clip for the speaker engine.

TensorFlow is imported only by the spectrogram: the speaker template needs
none of it.
"""
import math
import os

import numpy as np

SAMPLE_RATE = 16000
CLIP_SAMPLES = 16000
FRAME_LENGTH = 255
FRAME_STEP = 128
IMAGE_SIZE = 64
FFT_LENGTH = 256
# TensorFlow's default window of its short-time transform: a Hann window,
# which for an odd length is the symmetric one.
_STFT_WINDOW = 0.5 - 0.5 * np.cos(2 * np.pi * np.arange(FRAME_LENGTH) / (FRAME_LENGTH - 1))
# Added to the magnitudes before their logarithm: what lies far below the
# word's loudest part (about 60 dB) all looks alike.
LOG_FLOOR = 0.01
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
# Spectrograms are made this many clips at a time: a clip and its picture
# before scaling take four times the memory of the finished 64 x 64 picture,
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


def spectrogram_images(clips, at_once=PICTURES_AT_ONCE):
    """The 64 x 64 x 1 pictures of one second each of `clips`: the natural logarithm of the magnitudes of the
    short-time Fourier transform (frame 255 with TensorFlow's default Hann window, step 128, FFT of 256) of the
    second scaled to a peak of 1, so that a loud and a quiet recording of a word give one picture; scaled
    bilinearly from 124 frames x 129 bins. Computed in double precision, as the app does.

    `clips` may be any iterable, a generator too: it is read and scaled `at_once` clips at a time, so that only
    the finished pictures of all the clips are held at once."""
    import tensorflow as tf

    frame_count = 1 + (CLIP_SAMPLES - FRAME_LENGTH) // FRAME_STEP
    frame_index = np.arange(FRAME_LENGTH)[None, :] + FRAME_STEP * np.arange(frame_count)[:, None]
    finished, pictures = [], []

    def scale_pictures():
        finished.append(tf.image.resize(np.stack(pictures)[..., np.newaxis], [IMAGE_SIZE, IMAGE_SIZE]).numpy())
        pictures.clear()

    for samples in clips:
        clip = pad_or_cut(samples)
        peak = float(np.max(np.abs(clip)))
        if peak > 0:
            clip = clip / np.float32(peak)
        magnitudes = np.abs(np.fft.rfft(clip[frame_index].astype(np.float64) * _STFT_WINDOW, n=FFT_LENGTH, axis=1))
        pictures.append(np.log(magnitudes + LOG_FLOOR).astype(np.float32))
        if len(pictures) == at_once:
            scale_pictures()
    if pictures:
        scale_pictures()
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
