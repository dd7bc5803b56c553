// The descriptor tests of the hand and body pose templates, the same for both:
// header and lists, the item tree, the class folders, that publishing carries
// every file the app loads and caches, and the line ends of the template's own
// text files. Each template's descriptor.test.js names itself.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const {
  readDescriptor, checkForm, checkFilesExist, checkPublishing,
} = require('./descriptor');
const { readSharedList } = require('./shared-list');

const PUBLIC_LIST = ['HTML', 'index', 'Manifest', '256.png', '96.png', '64.png', '48.png', '32.png', 'favicon.ico', 'SW',
  'CSS', 'spinner.gif'];

// t: { template (its folder), module ("palmetry"), classTag ("THndContainer"),
//   worker ("handpose.js"), detector ("hand-detector.js"), publicExtra ([]), weights ([...]) }
function definePoseDescriptorTests(t) {
  const descriptor = readDescriptor(t.template);
  const { header, items } = descriptor;
  const top = items.filter((item) => item.depth === 0);
  const under = (name) => items.filter((item) => item.parent && item.parent.name === name).map((item) => item.name);

  test(`${t.module}: form, header and lists`, () => {
    checkForm(descriptor);
    assert.equal(header.PluginModule, `${t.module}.dll`);
    assert.deepEqual(header.BuildList, ['HTML', 'train_qnet', 'train_all']);
    assert.equal(header.BuildList.indexOf('train_all'), 2, 'Build starts the entry at position 2');
    assert.deepEqual(header.EditList, ['HTML', 'Manifest', 'SW', 'CSS']);
    assert.deepEqual(header.PublicList, [...PUBLIC_LIST, ...t.publicExtra]);
  });

  test(`${t.module}: item tree: page companions, class folders, models, page scripts, scripts, index last`, () => {
    assert.equal(top[0].name, 'HTML');
    assert.deepEqual(under('HTML'), ['Manifest', 'favicon.ico', 'SW', 'CSS', 'picture-frame.css', 'banner.png',
      'spinner.gif', 'warmup.jpg']);
    assert.deepEqual(under('Manifest'), ['256.png', '96.png', '64.png', '48.png', '32.png', '512.png', 'maskable-512.png']);
    assert.deepEqual(under('ImageClasses'), ['train']);
    const models = top.filter((item) => item.fileName.startsWith('model\\'));
    assert.deepEqual(models.map((item) => [item.tag, item.name]), [['TPubContainer', 'model_info.json'],
      ['TPubContainer', 'qnet_model.js'], ['TLocContainer', 'qnet_model.nnw']]);
    const utils = top.filter((item) => item.fileName.startsWith('utils\\')).map((item) => [item.tag[1], item.name]);
    assert.deepEqual(utils.slice(0, 10), [['P', 'constants.js'], ['P', 'data.js'], ['P', 'fs.js'],
      ['L', 'dataset_utils.py'], ['L', 'eval_utils.py'], ['L', 'log_utils.py'], ['P', 'model.js'],
      ['P', 'result-interpretation.js'], ['P', 'visualisation.js'], ['P', t.worker]]);
    const scripts = top.slice(-4).map((item) => [item.tag, item.name, item.fileName]);
    assert.deepEqual(scripts, [['TLocContainer', 'config', 'config.py'], ['TLocContainer', 'train_qnet', 'train_qnet.py'],
      ['TLocContainer', 'train_all', 'train_all.bat'], ['TPubContainer', 'index', 'index.js']]);
  });

  test(`${t.module}: one class item per folder of images/train`, () => {
    const holder = items.find((item) => item.name === 'train' && item.tag === 'TLocContainer');
    assert.equal(holder.fileName, 'images\\train');
    const classes = items.filter((item) => item.parent === holder);
    assert.ok(classes.every((item) => item.tag === t.classTag && item.fileName === `images\\train\\${item.name}`));
    const folders = fs.readdirSync(path.join(t.template, 'images', 'train'), { withFileTypes: true })
      .filter((entry) => entry.isDirectory()).map((entry) => entry.name).sort();
    assert.deepEqual(classes.map((item) => item.name).sort(), folders);
  });

  test(`${t.module}: every named file exists, and publishing carries what the app loads and caches`, () => {
    checkFilesExist(t.template, descriptor);
    checkPublishing(t.template, descriptor, {
      entries: ['index.js', `utils/${t.worker}`, `utils/${t.detector}`],
      loaded: ['model/model_info.json', 'model/qnet_model.js', 'warmup.jpg', 'lib/tfjs-backend-wasm.wasm',
        'lib/tfjs-backend-wasm-simd.wasm', ...t.weights],
    });
  });

  test(`${t.module}: the template's own text files end their lines in CR LF, the shell script in LF`, () => {
    const staged = readSharedList(t.template);
    const own = ['generate_dataset.js', 'config.py', 'index.html', 'index.js', 'sw.js', 'manifest.json', 'styles.css',
      'images/SOURCES.md', 'lib/README.md', 'pwa.pwa',
      ...fs.readdirSync(path.join(t.template, 'utils')).map((file) => `utils/${file}`)
        .filter((file) => file.endsWith('.js') && !staged.has(file))];
    for (const file of own) {
      const content = fs.readFileSync(path.join(t.template, file), 'utf8');
      assert.ok(content.endsWith('\r\n') || file === 'pwa.pwa', `${file} ends without CR LF`);
      assert.equal(content.replace(/\r\n/g, '').includes('\n'), false, `${file} has a bare LF`);
    }
    const script = readSharedList(t.template).get('train_all.sh');
    assert.equal(fs.readFileSync(script, 'utf8').includes('\r'), false);
  });
}

module.exports = { definePoseDescriptorTests };
