// The speech features, the same as the training side computes them
// (utils/spectrogram_utils.py, spectrogram_images): the natural logarithm of
// the energy in 64 mel bands of 64 frames of one second of sound scaled to a
// peak of 1, less each band's mean over the second, as a 64 x 64 one-channel
// picture, time along its first axis.
// The transform is done here rather than by TensorFlow.js, whose CPU Fourier
// transform took seconds for a clip; in double precision, as the training
// side does.
import * as tf from '@tensorflow/tfjs-core';
import { padTo } from './audio.js';
import { powerSpectrum } from './fft.js';

export const IMAGE_SIZE = 64;
export const SAMPLE_RATE = 16000;
export const FRAME_LENGTH = 400;
export const FFT_LENGTH = 512;
// Exactly IMAGE_SIZE frames in the second.
export const FRAME_STEP = Math.floor((SAMPLE_RATE - FRAME_LENGTH) / (IMAGE_SIZE - 1));
export const MEL_BANDS = IMAGE_SIZE;
export const LOWEST_HZ = 60;
export const HIGHEST_HZ = 7600;
const LOG_FLOOR = 0.001;
const BINS = FFT_LENGTH / 2 + 1;

export const hzToMel = (hz) => 2595 * Math.log10(1 + hz / 700);
export const melToHz = (mel) => 700 * (10 ** (mel / 2595) - 1);

// The MEL_BANDS + 2 frequencies (Hz), equally spaced in mel, that shape the
// bands: band i rises from edge i to its peak at edge i + 1 and falls to zero
// at edge i + 2.
export function melBandEdges() {
  const low = hzToMel(LOWEST_HZ);
  const step = (hzToMel(HIGHEST_HZ) - low) / (MEL_BANDS + 1);
  return Float64Array.from({ length: MEL_BANDS + 2 }, (_, i) => (i === MEL_BANDS + 1 ? HIGHEST_HZ : melToHz(low + i * step)));
}

// Each band's triangle of height 1 on the bins' frequencies, as its first
// bin and the weights from there on (the bins it takes in).
export function melFilterbank() {
  const edges = melBandEdges();
  return Array.from({ length: MEL_BANDS }, (_, band) => {
    const [left, centre, right] = [edges[band], edges[band + 1], edges[band + 2]];
    const weights = [];
    let first = -1;
    for (let bin = 0; bin < BINS; bin += 1) {
      const hz = bin * (SAMPLE_RATE / FFT_LENGTH);
      const weight = Math.max(0, Math.min((hz - left) / (centre - left), (right - hz) / (right - centre)));
      if (weight > 0) {
        if (first < 0) first = bin;
        weights[bin - first] = weight;
      }
    }
    return { first, weights: Float64Array.from(weights) };
  });
}

// The periodic Hann window.
const WINDOW = Float64Array.from({ length: FRAME_LENGTH }, (_, n) => 0.5 - 0.5 * Math.cos((2 * Math.PI * n) / FRAME_LENGTH));
const BANK = melFilterbank();
const transform = powerSpectrum(FFT_LENGTH);

// clip: IMAGE_SIZE frames' worth of samples. Returns the picture's values,
// frame by frame, each frame's bands from low to high: the logarithms of the
// bands' energies less each band's mean over the frames.
export function melPicture(clip) {
  const logarithms = new Float64Array(IMAGE_SIZE * MEL_BANDS);
  const means = new Float64Array(MEL_BANDS);
  const frame = new Float64Array(FFT_LENGTH);
  const power = new Float64Array(BINS);
  for (let f = 0; f < IMAGE_SIZE; f += 1) {
    for (let i = 0; i < FRAME_LENGTH; i += 1) frame[i] = clip[f * FRAME_STEP + i] * WINDOW[i];
    transform(frame, power);
    BANK.forEach(({ first, weights }, band) => {
      let energy = 0;
      for (let k = 0; k < weights.length; k += 1) energy += weights[k] * power[first + k];
      logarithms[f * MEL_BANDS + band] = Math.log(energy + LOG_FLOOR);
      means[band] += logarithms[f * MEL_BANDS + band] / IMAGE_SIZE;
    });
  }
  return Float32Array.from(logarithms, (value, i) => value - means[i % MEL_BANDS]);
}

// samples: at most 16,000 values at 16 kHz. Returns a 1 x 64 x 64 x 1 tensor.
export function convertAudioTensorToImage(samples) {
  const clip = padTo(samples);
  const peak = clip.reduce((largest, value) => Math.max(largest, Math.abs(value)), 0);
  if (peak > 0) clip.forEach((value, i) => { clip[i] = Math.fround(value / peak); });
  return tf.tensor4d(melPicture(clip), [1, IMAGE_SIZE, MEL_BANDS, 1]);
}
