// Folder walking and model loading of the generators.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const tf = require('@tensorflow/tfjs');
const {
  fileModelHandler, getClasses, classFiles, decodeImage,
} = require('../../common/generator/images');
const sharp = require('sharp');

function scratchFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'generator-images-'));
}

test('class map: sub-folders in code-unit order from 0, plain files ignored', () => {
  const root = scratchFolder();
  for (const name of ['zeta', 'beta', 'Alpha', 'beta10', 'beta2']) fs.mkdirSync(path.join(root, name));
  fs.writeFileSync(path.join(root, 'notes.txt'), 'x');
  fs.writeFileSync(path.join(root, 'beta', 'b.jpg'), 'x');
  fs.writeFileSync(path.join(root, 'beta', 'a.jpg'), 'x');
  assert.deepEqual(getClasses(root), {
    Alpha: 0, beta: 1, beta10: 2, beta2: 3, zeta: 4,
  });
  assert.deepEqual(Object.keys(getClasses(root)), ['Alpha', 'beta', 'beta10', 'beta2', 'zeta']);
  assert.deepEqual(classFiles(root, 'beta'), ['a.jpg', 'b.jpg']);
  assert.throws(() => getClasses(path.join(root, 'missing')), /missing: cannot be listed/);
});

async function saveModel(folder) {
  await tf.setBackend('cpu');
  const model = tf.sequential();
  model.add(tf.layers.dense({ inputShape: [2], units: 1, kernelInitializer: 'ones', biasInitializer: 'ones' }));
  await model.save(tf.io.withSaveHandler(async (artifacts) => {
    const json = {
      format: 'layers-model',
      modelTopology: artifacts.modelTopology,
      weightsManifest: [{ paths: ['weights.bin'], weights: artifacts.weightSpecs }],
    };
    fs.writeFileSync(path.join(folder, 'model.json'), JSON.stringify(json));
    fs.writeFileSync(path.join(folder, 'weights.bin'), Buffer.from(artifacts.weightData));
    return { modelArtifactsInfo: { dateSaved: new Date(), modelTopologyType: 'JSON' } };
  }));
}

test('a model is read from the disk with its weights', async () => {
  const folder = scratchFolder();
  await saveModel(folder);
  const model = await tf.loadLayersModel(fileModelHandler(path.join(folder, 'model.json')));
  assert.deepEqual(Array.from(model.predict(tf.tensor2d([[2, 3]])).dataSync()), [6]);
});

test('a model naming a weight file outside its folder, or no JSON, is refused with its name', async () => {
  const folder = scratchFolder();
  await saveModel(folder);
  const file = path.join(folder, 'model.json');
  const model = JSON.parse(fs.readFileSync(file, 'utf8'));
  model.weightsManifest[0].paths = ['../weights.bin'];
  fs.writeFileSync(file, JSON.stringify(model));
  await assert.rejects(fileModelHandler(file).load(), /model\.json: weight file \.\.\/weights\.bin lies outside its folder/);
  fs.writeFileSync(file, '{');
  await assert.rejects(fileModelHandler(file).load(), /model\.json: not valid JSON/);
});

test('decoding: the picture at full size, or scaled bilinearly to the size asked; an undecodable file named', async () => {
  for (const [width, height] of [[480, 360], [100, 80]]) {
    const pixels = Buffer.alloc(width * height * 3);
    for (let i = 0; i < pixels.length; i += 1) pixels[i] = (i * 7919) % 256;
    const png = await sharp(pixels, { raw: { width, height, channels: 3 } }).png().toBuffer();
    const full = await decodeImage(png, 'p.png', true);
    assert.deepEqual(full.shape, [height, width, 3]);
    assert.deepEqual(Array.from(full.dataSync().slice(0, 6)), Array.from(pixels.subarray(0, 6)));
    const scaled = await decodeImage(png, 'p.png');
    const expected = tf.image.resizeBilinear(full, [360, 480]).round().toInt();
    assert.deepEqual(scaled.shape, [360, 480, 3]);
    assert.equal(tf.equal(scaled, expected).all().dataSync()[0], 1);
  }
  await assert.rejects(decodeImage(Buffer.from('not a picture'), 'notes.txt'), /notes\.txt: cannot be decoded as an image/);
});
