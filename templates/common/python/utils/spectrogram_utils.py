"""Sound features of the audio templates, the same as their web apps compute:
16 kHz mono clips of one second, the spectrogram picture of the speech
network and the spectrum of the speaker engine.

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
# The speaker engine reads the magnitudes of the first 16,000 / 16 frequency bins.
SPECTRUM_BINS = CLIP_SAMPLES // 16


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


def spectrogram_image(samples):
    """The 64 x 64 x 1 picture of the STFT magnitudes (frame 255, step 128) of one second."""
    import tensorflow as tf

    spectrogram = tf.abs(tf.signal.stft(pad_or_cut(samples), frame_length=FRAME_LENGTH, frame_step=FRAME_STEP))
    return tf.image.resize(spectrogram[..., tf.newaxis], [IMAGE_SIZE, IMAGE_SIZE]).numpy()


def spectrum(samples):
    """Magnitudes of the first 1,000 bins of the DFT of one second of sound."""
    return np.abs(np.fft.fft(pad_or_cut(samples).astype(np.float64)))[:SPECTRUM_BINS]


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
