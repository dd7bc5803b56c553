// Sound as the audio apps classify it: 16 kHz mono samples; whether a clip
// holds anything to classify, and the second of a longer clip the speech app
// classifies. The build evaluates its test clips with the same rules
// (utils/sound_evaluation.py), so its figures are the app's.

import { pcmSamples } from './wav.js';

export const SAMPLE_RATE = 16000;
export const CLIP_SAMPLES = SAMPLE_RATE;

export const UNDECODABLE = 'The browser cannot read this file as sound.';

// Any format the browser can decode arrives resampled to 16 kHz; a file with
// several channels gives its first. A 16 kHz 16-bit WAV file is read as the
// training side reads it, sample for sample.
export async function decodeSound(bytes) {
  const exact = pcmSamples(bytes, SAMPLE_RATE);
  if (exact) return exact;
  const context = new OfflineAudioContext(1, 1, SAMPLE_RATE);
  let buffer;
  try {
    buffer = await context.decodeAudioData(bytes);
  } catch {
    throw new Error(UNDECODABLE);
  }
  return buffer.getChannelData(0);
}

export async function readWavFile(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return decodeSound(await response.arrayBuffer());
}

// Zeros added at the end up to `length`; a longer signal is cut.
export function padTo(samples, length = CLIP_SAMPLES) {
  const padded = new Float32Array(length);
  padded.set(samples.subarray(0, length));
  return padded;
}

// Loudness is measured on frames of 25 ms.
const LEVEL_FRAME = 400;
// A clip whose loudest frame stays below this (dB below full scale) is silence.
const QUIETEST_SOUND_DB = -50;
// Speech rises and falls from syllable to syllable; steady noise (hiss, hum,
// a fan) does not. The loudest frame must stand this far above the quieter
// frames (the tenth percentile of the frames' levels).
const LEAST_RISE_DB = 6;
const QUIET_PERCENTILE = 0.1;
// The speech app looks for its second in steps of 10 ms.
const SECOND_STEP = 160;

// Level in dB below full scale of every whole 25 ms frame (one frame for a
// shorter clip).
export function frameLevels(samples) {
  const count = Math.max(Math.floor(samples.length / LEVEL_FRAME), 1);
  const levels = new Float64Array(count);
  for (let frame = 0; frame < count; frame += 1) {
    let sum = 0;
    const end = Math.min((frame + 1) * LEVEL_FRAME, samples.length);
    for (let i = frame * LEVEL_FRAME; i < end; i += 1) sum += samples[i] * samples[i];
    const power = sum / LEVEL_FRAME;
    levels[frame] = power > 0 ? 10 * Math.log10(power) : -Infinity;
  }
  return levels;
}

// True when the clip holds a sound that rises out of its background: not
// silence, not steady noise.
export function heard(samples) {
  const levels = frameLevels(samples).sort();
  const loudest = levels[levels.length - 1];
  if (!(loudest >= QUIETEST_SOUND_DB)) return false;
  return loudest - levels[Math.floor(QUIET_PERCENTILE * (levels.length - 1))] >= LEAST_RISE_DB;
}

// The second of the clip with the most energy, searched in steps of 10 ms;
// the first such second on a tie, the whole clip when it is not longer.
export function loudestSecond(samples) {
  if (samples.length <= CLIP_SAMPLES) return samples;
  const energy = new Float64Array(samples.length + 1);
  for (let i = 0; i < samples.length; i += 1) energy[i + 1] = energy[i] + samples[i] * samples[i];
  let best = 0;
  let bestEnergy = -1;
  for (let start = 0; start + CLIP_SAMPLES <= samples.length; start += SECOND_STEP) {
    const total = energy[start + CLIP_SAMPLES] - energy[start];
    if (total > bestEnergy) {
      best = start;
      bestEnergy = total;
    }
  }
  return samples.subarray(best, best + CLIP_SAMPLES);
}
