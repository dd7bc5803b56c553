// The speaker app computes the same spectrum as the training side: the app's
// feature code under Node against the Python feature code, on sample
// recordings (only their first second counts) and a clip shorter than a second.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import support from '../../tests/support/audio-features.js';
import { encodeWav } from '../src/utils/wav.js';
import { convertAudioToSpectrum } from '../src/utils/data.js';

const { pythonFeatures, readWav16, largestDifference } = support;
const TEMPLATE = path.resolve(import.meta.dirname, '..');
// Both sides sum in double precision; magnitudes reach a few thousand.
const TOLERANCE = 1e-6;

test('the 1,000 spectrum magnitudes of the app and the training side agree', () => {
  const short = path.join(os.tmpdir(), `voxident-short-${process.pid}.wav`);
  fs.writeFileSync(short, Buffer.from(encodeWav(
    Float32Array.from({ length: 7000 }, (_, i) => 0.3 * Math.sin((2 * Math.PI * 250 * i) / 16000)), 16000)));
  const files = [path.join(TEMPLATE, 'data', 'test', 'sally', 'sally_01.wav'),
    path.join(TEMPLATE, 'data', 'test', 'walter', 'walter_02.wav'), short];
  try {
    const expected = pythonFeatures('spectrum', files);
    files.forEach((file, i) => {
      const magnitudes = convertAudioToSpectrum(readWav16(file).subarray(0, 16000));
      assert.equal(magnitudes.length, 1000);
      const difference = largestDifference(Array.from(magnitudes), expected[i]);
      assert.ok(difference <= TOLERANCE * Math.max(...expected[i]), `${file}: differs by ${difference}`);
    });
    assert.equal(expected[2].indexOf(Math.max(...expected[2])), 250, 'the 250 Hz tone peaks in bin 250');
  } finally {
    fs.rmSync(short, { force: true });
  }
});
