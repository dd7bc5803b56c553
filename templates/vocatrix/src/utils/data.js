// The speech features, the same as the training side computes them: the
// magnitudes of a short-time Fourier transform of one second of sound, scaled
// to a 64 x 64 one-channel picture.
import * as tf from '@tensorflow/tfjs-core';
import { padTo } from './audio.js';

export const FRAME_LENGTH = 255;
export const FRAME_STEP = 128;
export const IMAGE_SIZE = 64;

// samples: at most 16,000 values at 16 kHz. Returns a 1 x 64 x 64 x 1 tensor.
export function convertAudioTensorToImage(samples) {
  return tf.tidy(() => {
    const spectrogram = tf.abs(tf.signal.stft(tf.tensor1d(padTo(samples)), FRAME_LENGTH, FRAME_STEP));
    const image = tf.image.resizeBilinear(tf.expandDims(spectrogram, -1), [IMAGE_SIZE, IMAGE_SIZE], false, true);
    return tf.expandDims(image, 0);
  });
}
