// Clips as the audio apps cut them, and the WAV files the recorder writes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { padTo, splitIntoChunks } from '../src/utils/audio.js';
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

test('a speaker clip is cut into one-second chunks, the last one padded', () => {
  const cases = [[40000, [16000, 16000, 8000]], [16000, [16000]], [9000, [9000]], [32000, [16000, 16000]], [0, [0]]];
  for (const [length, kept] of cases) {
    const samples = ramp(length);
    const chunks = splitIntoChunks(samples);
    assert.equal(chunks.length, kept.length, `${length} samples`);
    chunks.forEach((chunk, i) => {
      assert.equal(chunk.length, 16000);
      assert.deepEqual(Array.from(chunk.subarray(0, kept[i])), Array.from(samples.subarray(i * 16000, i * 16000 + kept[i])));
      assert.ok(chunk.subarray(kept[i]).every((value) => value === 0));
    });
  }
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
