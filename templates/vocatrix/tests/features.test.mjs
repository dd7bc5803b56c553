// The speech app computes the same spectrogram picture as the training side:
// the app's feature code under Node against the Python feature code, on
// sample recordings and a clip shorter than a second.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import '@tensorflow/tfjs-backend-cpu';
import * as tf from '@tensorflow/tfjs-core';
import support from '../../tests/support/audio-features.js';
import { encodeWav } from '../src/utils/wav.js';
import { convertAudioTensorToImage } from '../src/utils/data.js';

const { pythonFeatures, readWav16, largestDifference } = support;
const TEMPLATE = path.resolve(import.meta.dirname, '..');
// Float32 transforms in two libraries: the values (up to about 10) agree to
// this much.
const TOLERANCE = 1e-3;

function shortClip() {
  const file = path.join(os.tmpdir(), `vocatrix-short-${process.pid}.wav`);
  const samples = Float32Array.from({ length: 9000 }, (_, i) => 0.4 * Math.sin((2 * Math.PI * 700 * i) / 16000));
  fs.writeFileSync(file, Buffer.from(encodeWav(samples, 16000)));
  return file;
}

test('the 64 x 64 spectrogram pictures of the app and the training side agree', async () => {
  await tf.setBackend('cpu');
  const short = shortClip();
  const files = [path.join(TEMPLATE, 'test.wav'), path.join(TEMPLATE, 'data', 'test', 'stop', 'stop_01.wav'), short];
  try {
    const expected = pythonFeatures('spectrogram', files);
    files.forEach((file, i) => {
      const image = convertAudioTensorToImage(readWav16(file));
      assert.deepEqual(image.shape, [1, 64, 64, 1]);
      const difference = largestDifference(Array.from(image.dataSync()), expected[i].flat());
      image.dispose();
      const largest = Math.max(...expected[i].flat());
      assert.ok(largest > 0.1, `${file}: a picture with sound in it`);
      assert.ok(difference <= TOLERANCE, `${file}: differs by ${difference}`);
    });
  } finally {
    fs.rmSync(short, { force: true });
  }
});
