// The speech app computes what the training side computes: the app's code
// under Node against the Python code, on sample recordings and made clips,
// for the spectrogram picture of mel bands and for what the app takes for
// nothing heard and for the second of a longer clip it classifies; the mel
// bands against a table of their known values, as the training side's test
// has it.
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
import { convertAudioTensorToImage, hzToMel, melBandEdges, melFilterbank } from '../src/utils/data.js';

const { pythonFeatures, readWav16, largestDifference } = support;
const TEMPLATE = path.resolve(import.meta.dirname, '..');
// Both sides compute in double precision and keep the pictures (about -6
// to 10) as 32-bit numbers: they may part by a last bit of those.
const TOLERANCE = 1e-5;
// Known values of the mel bands, as the training side's test holds them:
// frequencies (Hz) of edges, and weights of bands 0 and 63 on their bins.
const MEL_EDGES = { 0: 60, 1: 88.4731, 2: 118.013, 33: 1858.1882, 64: 7300.2727, 65: 7600 };
const MEL_WEIGHTS = { 0: { 2: 0.087802, 3: 0.821364 }, 63: { 225: 0.068815, 233: 0.934155, 234: 0.959205, 243: 0.020852 } };

function writeClip(t, name, samples) {
  const file = path.join(os.tmpdir(), `vocatrix-${process.pid}-${name}.wav`);
  fs.writeFileSync(file, Buffer.from(encodeWav(samples, 16000)));
  t.after(() => fs.rmSync(file, { force: true }));
  return file;
}

const tone = (length, level, from = 0, to = length, hz = 700) => Float32Array.from({ length },
  (_, i) => (i >= from && i < to ? level * Math.sin((2 * Math.PI * hz * i) / 16000) : 0));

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

test('the mel bands have their known edges and weights, and every bin between the outer peaks counts once', () => {
  const edges = melBandEdges();
  assert.equal(edges.length, 66);
  for (const [index, hz] of Object.entries(MEL_EDGES)) assert.ok(Math.abs(edges[index] - hz) < 1e-4, `edge ${index}: ${edges[index]}`);
  assert.ok(Math.abs(hzToMel(1000) - 1000) < 0.02);
  const bank = melFilterbank();
  assert.equal(bank.length, 64);
  for (const [band, weights] of Object.entries(MEL_WEIGHTS)) {
    const bins = Object.keys(weights).map(Number);
    assert.equal(bank[band].first, Math.min(...bins), `band ${band}`);
    assert.equal(bank[band].first + bank[band].weights.length - 1, Math.max(...bins), `band ${band}`);
    for (const bin of bins) assert.ok(Math.abs(bank[band].weights[bin - bank[band].first] - weights[bin]) < 1e-6, `band ${band} bin ${bin}`);
  }
  assert.ok(bank.every(({ weights }) => weights.length >= 2 && weights.every((weight) => weight > 0)));
  const sums = new Float64Array(257);
  bank.forEach(({ first, weights }) => weights.forEach((weight, k) => { sums[first + k] += weight; }));
  sums.forEach((sum, bin) => {
    if (bin * 31.25 >= edges[1] && bin * 31.25 <= edges[64]) assert.ok(Math.abs(sum - 1) < 1e-9, `bin ${bin}: ${sum}`);
  });
});

// Half a second of silence, then of a tone: frames 0 to 30 silent, 33 to 63
// wholly in the tone.
test('a tone lands in the mel band whose peak lies nearest to it, at any level; silence and a steady sound are blank', async () => {
  await tf.setBackend('cpu');
  const picture = (samples) => {
    const image = convertAudioTensorToImage(samples);
    const values = Array.from(image.dataSync());
    image.dispose();
    return values;
  };
  const columnMean = (values, column, from, to) => {
    let sum = 0;
    for (let row = from; row < to; row += 1) sum += values[row * 64 + column];
    return sum / (to - from);
  };
  for (const [hz, band] of [[100, 0], [300, 6], [1000, 21], [1858.19, 32], [4000, 49], [7300.27, 63]]) {
    const [loud, quiet] = [0.5, 0.02].map((level) => picture(tone(16000, level, 8000, 16000, hz)));
    const rises = Array.from({ length: 64 }, (_, column) => columnMean(loud, column, 33, 64) - columnMean(loud, column, 0, 31));
    assert.equal(rises.indexOf(Math.max(...rises)), band, `${hz} Hz`);
    assert.ok(largestDifference(loud, quiet) < 1e-3, `${hz} Hz: the level does not count`);
  }
  assert.ok(picture(new Float32Array(16000)).every((value) => Math.abs(value) < 1e-6), 'silence');
  assert.ok(picture(tone(16000, 0.3, 0, 16000, 1000)).every((value) => Math.abs(value) < 0.02), 'a steady tone');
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
