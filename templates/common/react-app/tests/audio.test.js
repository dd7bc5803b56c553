// Clips as the audio apps cut them, what they take for nothing heard, and the
// WAV files the recorder writes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { heard, loudestSecond, padTo } from '../src/utils/audio.js';
import { encodeWav } from '../src/utils/wav.js';

const ramp = (length) => Float32Array.from({ length }, (_, i) => (i % 1000) / 1000);

test('a clip is padded with zeros or cut to exactly 16,000 samples', () => {
  for (const length of [0, 1, 15999, 16000, 16001, 40000]) {
    const clip = padTo(ramp(length));
    assert.equal(clip.length, 16000, `from ${length}`);
    const kept = Math.min(length, 16000);
    assert.deepEqual(Array.from(clip.subarray(0, kept)), Array.from(ramp(length).subarray(0, kept)));
    assert.ok(clip.subarray(kept).every((value) => value === 0), `zeros after ${kept}`);
  }
});

// Reproducible noise, uniform in -level .. level.
function noise(length, level, seed = 7) {
  let state = seed;
  return Float32Array.from({ length }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return level * (2 * (state / 2147483648) - 1);
  });
}

// A 440 Hz tone from `from` to `to` (in samples) over `background`.
function burst(background, from, to, level = 0.3) {
  const clip = Float32Array.from(background);
  for (let i = from; i < to; i += 1) clip[i] += level * Math.sin((2 * Math.PI * 440 * i) / 16000);
  return clip;
}

test('silence, steady noise and a sound below -50 dB are nothing heard; a word in noise is heard', () => {
  const cases = [
    ['empty', new Float32Array(0), false],
    ['silence', new Float32Array(16000), false],
    ['loud white noise', noise(16000, 0.5), false],
    ['a whisper of a tone', burst(new Float32Array(16000), 4000, 10000, 0.002), false],
    ['a tone that fills the second', burst(new Float32Array(16000), 0, 16000), false],
    ['a word in quiet noise', burst(noise(16000, 0.01), 4000, 10000), true],
    ['a word 10 dB over loud noise', burst(noise(16000, 0.1), 4000, 10000, 0.25), true],
    ['a short word in silence', burst(new Float32Array(16000), 7000, 9000), true],
  ];
  for (const [name, samples, expected] of cases) assert.equal(heard(samples), expected, name);
});

test('the speech app classifies the loudest second of a longer clip', () => {
  // Every second that holds the whole word (starting at 5000 to 8000) is as
  // loud; the first of them in steps of 10 ms is taken.
  const second = loudestSecond(burst(new Float32Array(24000), 17000, 21000));
  assert.equal(second.length, 16000);
  assert.equal(second.byteOffset / 4, 5120);
  assert.ok(loudestSecond(burst(noise(24000, 0.01), 1000, 3000)).byteOffset / 4 <= 1000, "a second that holds the word");
  const short = noise(12000, 0.1);
  assert.equal(loudestSecond(short), short, 'a clip of at most a second is taken whole');
});

test('the recorder writes 16-bit mono PCM WAV with the samples clipped to full scale', () => {
  const bytes = encodeWav(Float32Array.from([0, 0.5, -0.5, 1, -1, 2, -2]), 16000);
  const view = new DataView(bytes);
  const text = (offset) => String.fromCharCode(...new Uint8Array(bytes, offset, 4));
  assert.deepEqual([text(0), text(8), text(12), text(36)], ['RIFF', 'WAVE', 'fmt ', 'data']);
  assert.equal(view.getUint32(4, true), bytes.byteLength - 8);
  assert.deepEqual([view.getUint16(20, true), view.getUint16(22, true), view.getUint32(24, true),
    view.getUint32(28, true), view.getUint16(32, true), view.getUint16(34, true)], [1, 1, 16000, 32000, 2, 16]);
  assert.equal(view.getUint32(40, true), 14);
  const samples = Array.from({ length: 7 }, (_, i) => view.getInt16(44 + 2 * i, true));
  assert.deepEqual(samples, [0, 16383, -16384, 32767, -32768, 32767, -32768]);
});
