// The speech app computes what the training side computes: the app's code
// under Node against the Python code, on sample recordings and made clips,
// for the spectrogram picture and for what the app takes for nothing heard
// and for the second of a longer clip it classifies.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import '@tensorflow/tfjs-backend-cpu';
import * as tf from '@tensorflow/tfjs-core';
import support from '../../tests/support/audio-features.js';
import { heard, loudestSecond } from '../src/utils/audio.js';
import { encodeWav, pcmSamples } from '../src/utils/wav.js';
import { convertAudioTensorToImage } from '../src/utils/data.js';

const { pythonFeatures, readWav16, largestDifference } = support;
const TEMPLATE = path.resolve(import.meta.dirname, '..');
// Float32 transforms in TensorFlow against double precision in the app: the
// logarithms (about -4.6 to 4) agree to this much.
const TOLERANCE = 1e-3;

function writeClip(t, name, samples) {
  const file = path.join(os.tmpdir(), `vocatrix-${process.pid}-${name}.wav`);
  fs.writeFileSync(file, Buffer.from(encodeWav(samples, 16000)));
  t.after(() => fs.rmSync(file, { force: true }));
  return file;
}

const tone = (length, level, from = 0, to = length) => Float32Array.from({ length },
  (_, i) => (i >= from && i < to ? level * Math.sin((2 * Math.PI * 700 * i) / 16000) : 0));

function noise(length, level) {
  let state = 3;
  return Float32Array.from({ length }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return level * (2 * (state / 2147483648) - 1);
  });
}

test('the 64 x 64 spectrogram pictures of the app and the training side agree', async (t) => {
  await tf.setBackend('cpu');
  const files = [path.join(TEMPLATE, 'test.wav'), path.join(TEMPLATE, 'data', 'train', 'stop', 'stop_001.wav'),
    writeClip(t, 'short', tone(9000, 0.4))];
  const expected = pythonFeatures('spectrogram', files);
  files.forEach((file, i) => {
    const image = convertAudioTensorToImage(readWav16(file));
    assert.deepEqual(image.shape, [1, 64, 64, 1]);
    const difference = largestDifference(Array.from(image.dataSync()), expected[i].flat());
    image.dispose();
    assert.ok(Math.max(...expected[i].flat()) > 1, `${file}: a picture with sound in it`);
    assert.ok(difference <= TOLERANCE, `${file}: differs by ${difference}`);
  });
});

test('the app and the training side hear the same clips and take the same second of a longer one', (t) => {
  const word = readWav16(path.join(TEMPLATE, 'data', 'train', 'go', 'go_001.wav'));
  const later = new Float32Array(24000);
  later.set(word, 8000);
  const clips = {
    silence: [new Float32Array(16000), false],
    noise: [noise(16000, 0.3), false],
    word: [word, true],
    'word after half a second of silence': [later, true],
    'a tone in the middle of three seconds': [tone(48000, 0.3, 20000, 26000), true],
  };
  const files = Object.entries(clips).map(([name, [samples]]) => writeClip(t, name.replaceAll(' ', '-'), samples));
  const expected = pythonFeatures('hearing', files);
  Object.entries(clips).forEach(([name, [, isHeard]], i) => {
    const samples = readWav16(files[i]);
    const second = loudestSecond(samples);
    assert.deepEqual({ heard: heard(second), start: (second.byteOffset - samples.byteOffset) / 4 }, expected[i], name);
    assert.equal(expected[i].heard, isHeard, name);
  });
  assert.equal(expected[3].start, 8000, 'the word, not the silence before it');
});

// Two channels of 16-bit samples, interleaved, at `rate`.
function stereoWav(left, right, rate) {
  const mono = new DataView(encodeWav(new Float32Array(left.length * 2), rate));
  mono.setUint16(22, 2, true);
  mono.setUint32(28, rate * 4, true);
  mono.setUint16(32, 4, true);
  left.forEach((value, i) => {
    mono.setInt16(44 + 4 * i, value, true);
    mono.setInt16(46 + 4 * i, right[i], true);
  });
  return mono.buffer;
}

test('a 16 kHz 16-bit WAV file is read sample for sample as the training side reads it, any other is not', () => {
  const file = path.join(TEMPLATE, 'data', 'test', 'stop', 'stop_009.wav');
  const bytes = fs.readFileSync(file);
  const own = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
  assert.deepEqual(pcmSamples(own, 16000), readWav16(file));
  assert.deepEqual(Array.from(pcmSamples(stereoWav([-32768, 5, 32767], [7, 7, 7], 16000), 16000)), [-1, 5 / 32768, 32767 / 32768]);
  const cases = {
    'another rate': stereoWav([1, 2], [3, 4], 8000),
    'no samples': encodeWav(new Float32Array(0), 16000),
    'not a sound': new TextEncoder().encode('not a sound at all').buffer,
    'cut in its header': own.slice(0, 30),
  };
  for (const [name, wav] of Object.entries(cases)) assert.equal(pcmSamples(wav, 16000), null, name);
});
