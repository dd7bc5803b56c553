// The emotion template's project descriptor pwa.pwa: the header and item tree
// of the emotion template, its class folders, and that it publishes every file
// the app needs.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const {
  readDescriptor, checkForm, checkFilesExist, checkPublishing,
} = require('../../tests/support/descriptor');

const TEMPLATE = path.resolve(__dirname, '..');
const descriptor = readDescriptor(TEMPLATE);
const { header, items } = descriptor;

test('form, header and lists of the emotion template', () => {
  checkForm(descriptor);
  assert.equal(header.PluginModule, 'moodaris.dll');
  assert.deepEqual(header.BuildList, ['HTML', 'train_qnet', 'train_all']);
  assert.equal(header.BuildList.indexOf('train_all'), 2, 'Build starts the entry at position 2');
  assert.deepEqual(header.EditList, ['HTML', 'Manifest', 'SW', 'CSS']);
  assert.deepEqual(header.PublicList, ['HTML', 'index', 'Manifest', '256.png', '96.png', '64.png', '48.png', '32.png',
    'favicon.ico', 'SW', 'CSS', 'spinner.gif']);
});

test('item tree: page companions, class folders, models, scripts, index last', () => {
  const under = (name) => items.filter((item) => item.parent && item.parent.name === name).map((item) => item.name);
  const top = items.filter((item) => item.depth === 0);
  assert.equal(top[0].name, 'HTML');
  assert.deepEqual([top[top.length - 1].name, top[top.length - 1].fileName], ['index', 'index.js']);
  assert.deepEqual(under('HTML'), ['Manifest', 'favicon.ico', 'warmup.jpg', 'SW', 'CSS', 'picture-frame.css',
    'banner.png', 'spinner.gif']);
  assert.deepEqual(under('Manifest'), ['256.png', '96.png', '64.png', '48.png', '32.png', '512.png', 'maskable-512.png']);
  assert.deepEqual(under('ImageClasses'), ['train']);
  const models = top.filter((item) => item.fileName.startsWith('model\\'));
  assert.deepEqual(models.map((item) => [item.tag, item.name]), [['TPubContainer', 'model_info.json'],
    ['TPubContainer', 'qnet_model.js'], ['TLocContainer', 'qnet_model.nnw']]);
  const utils = top.filter((item) => item.fileName.startsWith('utils\\')).map((item) => item.name);
  assert.deepEqual(utils.slice(0, 12), ['constants.js', 'data.js', 'triangulation.js', 'annotations.json', 'fs.js',
    'dataset_utils.py', 'eval_utils.py', 'log_utils.py', 'report_utils.py', 'model.js', 'result-interpretation.js',
    'visualisation.js']);
  const scripts = top.slice(-4, -1).map((item) => [item.tag, item.name, item.fileName]);
  assert.deepEqual(scripts, [['TLocContainer', 'config', 'config.py'], ['TLocContainer', 'train_qnet', 'train_qnet.py'],
    ['TLocContainer', 'train_all', 'train_all.bat']]);
});

test('class folders: one emotion container per folder of images/train', () => {
  const holder = items.find((item) => item.name === 'train' && item.tag === 'TLocContainer');
  assert.equal(holder.fileName, 'images\\train');
  const classes = items.filter((item) => item.parent === holder);
  assert.ok(classes.every((item) => item.tag === 'TEmoContainer' && item.fileName === `images\\train\\${item.name}`));
  const folders = fs.readdirSync(path.join(TEMPLATE, 'images', 'train'), { withFileTypes: true })
    .filter((entry) => entry.isDirectory()).map((entry) => entry.name).sort();
  assert.deepEqual(classes.map((item) => item.name).sort(), folders);
});

test('every named file exists, and publishing carries what the app loads and caches', () => {
  checkFilesExist(TEMPLATE, descriptor);
  checkPublishing(TEMPLATE, descriptor, {
    entries: ['index.js', 'utils/facemesh-worker.js'],
    loaded: ['model/model_info.json', 'warmup.jpg', 'utils/annotations.json', 'lib/face-detector/facemesh-detection-short.json',
      'lib/face-detector/facemesh-detection-short.bin', 'lib/facemesh/facemesh.json', 'lib/facemesh/facemesh.bin',
      'lib/tfjs-backend-wasm.wasm', 'lib/tfjs-backend-wasm-simd.wasm'],
  });
});

test('the template\'s own text files end their lines in CR LF, the shell script in LF', () => {
  const own = ['generate_dataset.js', 'train_qnet.py', 'config.py', 'train_all.bat', 'index.html', 'index.js', 'sw.js',
    'manifest.json', 'styles.css', 'images/SOURCES.md', 'utils/annotations.json',
    ...['constants.js', 'data.js', 'mesh-features.js', 'model.js', 'facemesh-worker.js', 'triangulation.js', 'visualisation.js']
      .map((file) => `utils/${file}`)];
  for (const file of own) {
    const content = fs.readFileSync(path.join(TEMPLATE, file), 'utf8');
    assert.ok(content.endsWith('\r\n') || file === 'pwa.pwa', `${file} ends without CR LF`);
    assert.equal(content.replace(/\r\n/g, '').includes('\n'), false, `${file} has a bare LF`);
  }
  assert.equal(fs.readFileSync(path.join(TEMPLATE, 'train_all.sh'), 'utf8').includes('\r'), false);
});
