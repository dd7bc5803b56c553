// The speaker app computes the same voice profile as the training side: the
// app's feature code under Node against the Python feature code, on sample
// recordings of several seconds and a clip shorter than a frame's worth.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import support from '../../tests/support/audio-features.js';
import { encodeWav } from '../src/utils/wav.js';
import { PROFILE_BANDS, voiceProfile } from '../src/utils/data.js';

const { pythonFeatures, readWav16, largestDifference } = support;
const TEMPLATE = path.resolve(import.meta.dirname, '..');
// Both sides compute in double precision.
const TOLERANCE = 1e-9;

test('the voice profiles of the app and the training side agree', (t) => {
  const short = path.join(os.tmpdir(), `voxident-short-${process.pid}.wav`);
  t.after(() => fs.rmSync(short, { force: true }));
  fs.writeFileSync(short, Buffer.from(encodeWav(
    Float32Array.from({ length: 300 }, (_, i) => 0.3 * Math.sin((2 * Math.PI * 250 * i) / 16000)), 16000)));
  const files = [path.join(TEMPLATE, 'data', 'train', 'sally', 'sally_01.wav'),
    path.join(TEMPLATE, 'data', 'train', 'walter', 'walter_02.wav'), short];
  const expected = pythonFeatures('profile', files);
  files.forEach((file, i) => {
    const profile = voiceProfile(readWav16(file));
    assert.equal(profile.length, PROFILE_BANDS);
    const difference = largestDifference(profile, expected[i]);
    assert.ok(difference <= TOLERANCE, `${file}: differs by ${difference}`);
  });
  assert.notDeepEqual(expected[0], expected[1], 'two speakers, two profiles');
});
