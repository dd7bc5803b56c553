// The speaker features, the same as the training side computes them
// (utils/spectrogram_utils.py, voice_profile): the average power spectrum of
// the clip's sounding frames (32 ms, Hann window, every 16 ms), in decibels,
// in bands of 62.5 Hz up to 8 kHz, relative to the clip's own average so
// that the level of a recording does not count, scaled so that +-40 dB
// around the average spans 0 to 1.
import { SAMPLE_RATE } from './audio.js';
import { powerSpectrum } from './fft.js';

const FRAME = 512;
const STEP = 256;
const BAND_BINS = 2;
export const PROFILE_BANDS = FRAME / 2 / BAND_BINS;
// Frames more than this far below the loudest frame are pauses.
const FLOOR_DB = 30;
const RANGE_DB = 80;
// A recording counts up to its first 20 seconds.
const MAX_SAMPLES = 20 * SAMPLE_RATE;

const WINDOW = Float64Array.from({ length: FRAME }, (_, n) => 0.5 - 0.5 * Math.cos((2 * Math.PI * n) / FRAME));
const transform = powerSpectrum(FRAME);

// samples: the clip at 16 kHz. Returns the PROFILE_BANDS values the engine reads.
export function voiceProfile(samples) {
  const length = Math.max(Math.min(samples.length, MAX_SAMPLES), FRAME);
  const clip = new Float64Array(length);
  clip.set(samples.subarray(0, Math.min(samples.length, length)));
  const frames = Math.floor((length - FRAME) / STEP) + 1;
  const bins = FRAME / 2;
  const power = new Float64Array(frames * bins);
  const energy = new Float64Array(frames);
  const windowed = new Float64Array(FRAME);
  const spectrum = new Float64Array(FRAME / 2 + 1);
  let loudest = 0;
  for (let frame = 0; frame < frames; frame += 1) {
    for (let i = 0; i < FRAME; i += 1) windowed[i] = clip[frame * STEP + i] * WINDOW[i];
    transform(windowed, spectrum);
    // Bins 1 .. 256: the constant part of a frame says nothing of a voice.
    const row = power.subarray(frame * bins, (frame + 1) * bins);
    row.set(spectrum.subarray(1));
    energy[frame] = row.reduce((sum, value) => sum + value, 0);
    loudest = Math.max(loudest, energy[frame]);
  }
  const floor = loudest * 10 ** (-FLOOR_DB / 10);
  const average = new Float64Array(bins);
  let sounding = 0;
  for (let frame = 0; frame < frames; frame += 1) {
    if (energy[frame] < floor) continue;
    sounding += 1;
    for (let bin = 0; bin < bins; bin += 1) average[bin] += power[frame * bins + bin];
  }
  const decibels = new Float64Array(PROFILE_BANDS);
  for (let band = 0; band < PROFILE_BANDS; band += 1) {
    let sum = 0;
    for (let bin = band * BAND_BINS; bin < (band + 1) * BAND_BINS; bin += 1) sum += average[bin] / sounding;
    decibels[band] = 10 * Math.log10(sum + 1e-12);
  }
  const mean = decibels.reduce((sum, value) => sum + value, 0) / PROFILE_BANDS;
  return Array.from(decibels, (value) => Math.min(Math.max(0.5 + (value - mean) / RANGE_DB, 0), 1));
}
