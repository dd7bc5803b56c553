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
// Both sides compute in double precision and keep the pictures (about -8
// to 13) as 32-bit numbers: they may part by a last bit of those.
const TOLERANCE = 1e-5;
// Known values of the mel bands, as the training side's test holds them (the
// speech embedding network's own front end): frequencies (Hz) of edges, and
// weights of bands 0 and 31 on their bins.
const MEL_EDGES = { 0: 60, 1: 127.7125, 2: 195.425, 17: 1243.2335, 33: 3800 };
const MEL_WEIGHTS = { 0: { 2: 0.0005453, 4: 0.0141767, 6: 0.0017285 }, 31: { 106: 0.0001321, 114: 0.0037416, 121: 0.0002954 } };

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

test('the 197 x 32 spectrogram pictures of the app and the training side agree', async (t) => {
  await tf.setBackend('cpu');
  const files = [path.join(TEMPLATE, 'test.wav'), path.join(TEMPLATE, 'data', 'train', 'stop', 'stop_001.wav'),
    writeClip(t, 'short', tone(9000, 0.4))];
  const expected = pythonFeatures('spectrogram', files);
  files.forEach((file, i) => {
    const image = convertAudioTensorToImage(readWav16(file));
    assert.deepEqual(image.shape, [1, 197, 32, 1]);
    const difference = largestDifference(Array.from(image.dataSync()), expected[i].flat());
    image.dispose();
    assert.ok(Math.max(...expected[i].flat()) - Math.min(...expected[i].flat()) > 5, `${file}: a picture with sound in it`);
    assert.ok(difference <= TOLERANCE, `${file}: differs by ${difference}`);
  });
});

test('the mel bands have their known edges and weights', () => {
  const edges = melBandEdges();
  assert.equal(edges.length, 34);
  for (const [index, hz] of Object.entries(MEL_EDGES)) assert.ok(Math.abs(edges[index] - hz) < 1e-4, `edge ${index}: ${edges[index]}`);
  assert.ok(Math.abs(hzToMel(1000) - 15) < 1e-9 && Math.abs(hzToMel(6400) - 42) < 1e-9);
  const bank = melFilterbank();
  assert.equal(bank.length, 32);
  for (const [band, weights] of Object.entries(MEL_WEIGHTS)) {
    const bins = Object.keys(weights).map(Number);
    assert.equal(bank[band].first, Math.min(...bins), `band ${band}`);
    assert.equal(bank[band].first + bank[band].weights.length - 1, Math.max(...bins), `band ${band}`);
    for (const bin of bins) assert.ok(Math.abs(bank[band].weights[bin - bank[band].first] - weights[bin]) < 5e-8, `band ${band} bin ${bin}`);
  }
});

// Half a second of silence, then of a tone at a band's peak: with the half
// second of silence on each side of the second, frames 0 to 96 silent, 100 to
// 146 wholly in the tone.
test('a tone lands in its mel band at any level; silence is the floor, 80 dB below the loudest', async () => {
  await tf.setBackend('cpu');
  const picture = (samples) => {
    const image = convertAudioTensorToImage(samples);
    const values = Array.from(image.dataSync());
    image.dispose();
    return values;
  };
  const columnMean = (values, column, from, to) => {
    let sum = 0;
    for (let row = from; row < to; row += 1) sum += values[row * 32 + column];
    return sum / (to - from);
  };
  for (const [hz, band] of [[127.7, 0], [330.9, 3], [1008.3, 13], [1762.7, 21], [3543.7, 31]]) {
    const [loud, quiet] = [0.5, 0.02].map((level) => picture(tone(16000, level, 8000, 16000, hz)));
    const rises = Array.from({ length: 32 }, (_, column) => columnMean(loud, column, 100, 147) - columnMean(loud, column, 0, 97));
    assert.equal(rises.indexOf(Math.max(...rises)), band, `${hz} Hz`);
    assert.ok(largestDifference(loud, quiet) < 1e-3, `${hz} Hz: the level does not count`);
    const loudest = Math.max(...loud);
    assert.ok(loud.slice(0, 97 * 32).every((value) => Math.abs(value - (loudest - 8)) < 1e-4), `${hz} Hz: the silence`);
  }
  assert.ok(picture(new Float32Array(16000)).every((value) => Math.abs(value - -8) < 1e-6), 'silence');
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
