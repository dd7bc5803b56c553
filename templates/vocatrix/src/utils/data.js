// The speech picture, the same as the training side computes it
// (utils/spectrogram_utils.py, spectrogram_images): the log-mel spectrogram
// that the speech embedding network at the start of the speech network was
// trained on. The power of frames of 512 samples every 160 (10 ms), each
// shaped by a periodic Hann window of 400 samples in its middle, in 32 bands
// on Slaney's mel scale from 60 Hz to 3.8 kHz (triangles of area one), in
// decibels of samples on the scale of 16-bit ones, none lower than 80 dB
// below the picture's loudest, divided by 10 with 2 added. The second is
// scaled to a peak of half of full scale and has half a second of silence on
// each side: 197 frames, time along the picture's first axis.
// The transform is done here rather than by TensorFlow.js, whose CPU Fourier
// transform took seconds for a clip; in double precision, as the training
// side does.
import * as tf from '@tensorflow/tfjs-core';
import { padTo } from './audio.js';
import { powerSpectrum } from './fft.js';

export const SAMPLE_RATE = 16000;
export const FRAME_LENGTH = 512;
export const WINDOW_LENGTH = 400;
export const FRAME_STEP = 160;
export const MEL_BANDS = 32;
export const LOWEST_HZ = 60;
export const HIGHEST_HZ = 3800;
const POWER_FLOOR = 1e-10;
const DECIBEL_RANGE = 80;
const PEAK = 16384;
const MARGIN = 8000;
export const FRAMES = Math.floor((SAMPLE_RATE + 2 * MARGIN - FRAME_LENGTH) / FRAME_STEP) + 1;
const BINS = FRAME_LENGTH / 2 + 1;

// Slaney's mel scale: 3 mels for every 200 Hz up to 1 kHz, then 27 for every
// factor of 6.4.
const LINEAR_HZ_PER_MEL = 200 / 3;
const LOG_START_HZ = 1000;
const LOG_START_MEL = LOG_START_HZ / LINEAR_HZ_PER_MEL;
const MELS_PER_LOG = 27 / Math.log(6.4);

export const hzToMel = (hz) => (hz >= LOG_START_HZ ? LOG_START_MEL + Math.log(hz / LOG_START_HZ) * MELS_PER_LOG : hz / LINEAR_HZ_PER_MEL);
export const melToHz = (mel) => (mel >= LOG_START_MEL ? LOG_START_HZ * Math.exp((mel - LOG_START_MEL) / MELS_PER_LOG) : mel * LINEAR_HZ_PER_MEL);

// The MEL_BANDS + 2 frequencies (Hz), equally spaced in mel, that shape the
// bands: band i rises from edge i to its peak at edge i + 1 and falls to zero
// at edge i + 2.
export function melBandEdges() {
  const low = hzToMel(LOWEST_HZ);
  const step = (hzToMel(HIGHEST_HZ) - low) / (MEL_BANDS + 1);
  return Float64Array.from({ length: MEL_BANDS + 2 }, (_, i) => melToHz(low + i * step));
}

// Each band's triangle of area one on the bins' frequencies, as its first bin
// and the weights from there on (the bins it takes in).
export function melFilterbank() {
  const edges = melBandEdges();
  return Array.from({ length: MEL_BANDS }, (_, band) => {
    const [left, centre, right] = [edges[band], edges[band + 1], edges[band + 2]];
    const height = 2 / (right - left);
    const weights = [];
    let first = -1;
    for (let bin = 0; bin < BINS; bin += 1) {
      const hz = bin * (SAMPLE_RATE / FRAME_LENGTH);
      const weight = Math.max(0, Math.min((hz - left) / (centre - left), (right - hz) / (right - centre))) * height;
      if (weight > 0) {
        if (first < 0) first = bin;
        weights[bin - first] = weight;
      }
    }
    return { first, weights: Float64Array.from(weights) };
  });
}

// The periodic Hann window in the middle of the frame.
const WINDOW_START = (FRAME_LENGTH - WINDOW_LENGTH) / 2;
const WINDOW = Float64Array.from({ length: FRAME_LENGTH }, (_, n) => {
  const i = n - WINDOW_START;
  return i >= 0 && i < WINDOW_LENGTH ? 0.5 - 0.5 * Math.cos((2 * Math.PI * i) / WINDOW_LENGTH) : 0;
});
const BANK = melFilterbank();
const transform = powerSpectrum(FRAME_LENGTH);

// sound: the scaled second with its margins. Returns the picture's values,
// frame by frame, each frame's bands from low to high.
export function melPicture(sound) {
  const decibels = new Float64Array(FRAMES * MEL_BANDS);
  const frame = new Float64Array(FRAME_LENGTH);
  const power = new Float64Array(BINS);
  let loudest = -Infinity;
  for (let f = 0; f < FRAMES; f += 1) {
    for (let i = 0; i < FRAME_LENGTH; i += 1) frame[i] = sound[f * FRAME_STEP + i] * WINDOW[i];
    transform(frame, power);
    BANK.forEach(({ first, weights }, band) => {
      let energy = 0;
      for (let k = 0; k < weights.length; k += 1) energy += weights[k] * power[first + k];
      const value = 10 * Math.log10(Math.max(energy, POWER_FLOOR));
      decibels[f * MEL_BANDS + band] = value;
      loudest = Math.max(loudest, value);
    });
  }
  return Float32Array.from(decibels, (value) => Math.max(value, loudest - DECIBEL_RANGE) / 10 + 2);
}

// samples: at most 16,000 values at 16 kHz. Returns a 1 x FRAMES x MEL_BANDS x 1 tensor.
export function convertAudioTensorToImage(samples) {
  const clip = padTo(samples);
  const peak = clip.reduce((largest, value) => Math.max(largest, Math.abs(value)), 0);
  const sound = new Float64Array(SAMPLE_RATE + 2 * MARGIN);
  clip.forEach((value, i) => { sound[MARGIN + i] = peak > 0 ? value * (PEAK / peak) : 0; });
  return tf.tensor4d(melPicture(sound), [1, FRAMES, MEL_BANDS, 1]);
}
