// Sound as the audio apps classify it: 16 kHz mono samples, in one-second
// chunks of 16,000 samples.

export const SAMPLE_RATE = 16000;
export const CLIP_SAMPLES = SAMPLE_RATE;

export const UNDECODABLE = 'The browser cannot read this file as sound.';

// Any format the browser can decode arrives resampled to 16 kHz; a file with
// several channels gives its first.
export async function decodeSound(bytes) {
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

// Consecutive chunks of `length` samples, the last one padded with zeros; a
// clip of at most `length` samples is one chunk.
export function splitIntoChunks(samples, length = CLIP_SAMPLES) {
  const chunks = [];
  for (let start = 0; start < Math.max(samples.length, 1); start += length) {
    chunks.push(padTo(samples.subarray(start, start + length), length));
  }
  return chunks;
}
