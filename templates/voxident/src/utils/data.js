// The speaker features, the same as the training side computes them: the
// magnitudes of the first 1,000 bins of the discrete Fourier transform of one
// second of sound.
import { CLIP_SAMPLES, padTo } from './audio.js';

export const SPECTRUM_BINS = CLIP_SAMPLES / 16;

// One cosine and sine table of the 16,000 roots of unity serves every bin.
const COSINES = Float64Array.from({ length: CLIP_SAMPLES }, (_, i) => Math.cos((2 * Math.PI * i) / CLIP_SAMPLES));
const SINES = Float64Array.from({ length: CLIP_SAMPLES }, (_, i) => Math.sin((2 * Math.PI * i) / CLIP_SAMPLES));

// samples: one chunk of at most 16,000 values at 16 kHz. Returns the 1,000
// magnitudes the engine reads.
export function convertAudioToSpectrum(samples) {
  const clip = padTo(samples);
  const magnitudes = new Float64Array(SPECTRUM_BINS);
  for (let bin = 0; bin < SPECTRUM_BINS; bin += 1) {
    let real = 0;
    let imaginary = 0;
    let angle = 0;
    for (let n = 0; n < CLIP_SAMPLES; n += 1) {
      real += clip[n] * COSINES[angle];
      imaginary -= clip[n] * SINES[angle];
      angle += bin;
      if (angle >= CLIP_SAMPLES) angle -= CLIP_SAMPLES;
    }
    magnitudes[bin] = Math.hypot(real, imaginary);
  }
  return magnitudes;
}
