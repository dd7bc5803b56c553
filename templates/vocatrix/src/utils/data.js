// The speech features, the same as the training side computes them
// (utils/spectrogram_utils.py, spectrogram_image): the natural logarithm of
// the magnitudes of a short-time Fourier transform of one second of sound
// scaled to a peak of 1, as a 64 x 64 one-channel picture. The transform is
// done here rather than by TensorFlow.js, whose CPU Fourier transform took
// seconds for a clip.
import * as tf from '@tensorflow/tfjs-core';
import { padTo } from './audio.js';
import { powerSpectrum } from './fft.js';

export const FRAME_LENGTH = 255;
export const FRAME_STEP = 128;
export const IMAGE_SIZE = 64;
const FFT_LENGTH = 256;
const LOG_FLOOR = 0.01;
const BINS = FFT_LENGTH / 2 + 1;

// TensorFlow's default window of its short-time transform: a Hann window,
// which for an odd length is the symmetric one.
const WINDOW = Float64Array.from({ length: FRAME_LENGTH }, (_, n) => 0.5 - 0.5 * Math.cos((2 * Math.PI * n) / (FRAME_LENGTH - 1)));
const transform = powerSpectrum(FFT_LENGTH);

// The frames x bins logarithms of the magnitudes, row by row.
function logSpectrogram(clip) {
  const frames = Math.floor((clip.length - FRAME_LENGTH) / FRAME_STEP) + 1;
  const picture = new Float32Array(frames * BINS);
  const frame = new Float64Array(FFT_LENGTH);
  const power = new Float64Array(BINS);
  for (let f = 0; f < frames; f += 1) {
    for (let i = 0; i < FRAME_LENGTH; i += 1) frame[i] = clip[f * FRAME_STEP + i] * WINDOW[i];
    transform(frame, power);
    for (let bin = 0; bin < BINS; bin += 1) picture[f * BINS + bin] = Math.log(Math.sqrt(power[bin]) + LOG_FLOOR);
  }
  return tf.tensor3d(picture, [frames, BINS, 1]);
}

// samples: at most 16,000 values at 16 kHz. Returns a 1 x 64 x 64 x 1 tensor.
export function convertAudioTensorToImage(samples) {
  const clip = padTo(samples);
  const peak = clip.reduce((largest, value) => Math.max(largest, Math.abs(value)), 0);
  if (peak > 0) clip.forEach((value, i) => { clip[i] = Math.fround(value / peak); });
  return tf.tidy(() => {
    const image = tf.image.resizeBilinear(logSpectrogram(clip), [IMAGE_SIZE, IMAGE_SIZE], false, true);
    return tf.expandDims(image, 0);
  });
}
