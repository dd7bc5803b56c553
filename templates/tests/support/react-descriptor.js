// The descriptor of an audio template: its form, a file for every item, one
// class item per class folder, and what it publishes: exactly the files its
// web build writes and the run-time files it fetches, each of them precached
// by the service worker.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { readDescriptor, checkForm, checkFilesExist } = require('./descriptor');

function precachedFiles(template) {
  const worker = fs.readFileSync(path.join(template, 'service-worker.js'), 'utf8');
  return [...worker.matchAll(/\{"?revision"?:(?:"[0-9a-f]+"|null),"?url"?:"([^"]+)"\}/g)].map((match) => match[1]);
}

// The run-time files of package.json, a "*" standing for any one name of a
// folder or file (the build expands them the same way).
function runtimeFiles(template, patterns) {
  return patterns.flatMap((pattern) => pattern.split('/').reduce((found, segment) => found.flatMap((prefix) => {
    if (!segment.includes('*')) return [prefix ? `${prefix}/${segment}` : segment];
    const folder = path.join(template, prefix);
    const test = new RegExp(`^${segment.split('*').map((part) => part.replace(/[.+?^$(){}|[\]\\]/g, '\\$&')).join('[^/]*')}$`);
    return fs.existsSync(folder) ? fs.readdirSync(folder).filter((name) => test.test(name)).map((name) => (prefix ? `${prefix}/${name}` : name)) : [];
  }), ['']).filter((name) => fs.existsSync(path.join(template, name))));
}

function checkReactPublishing(template, { items }) {
  const published = items.filter((item) => item.tag === 'TPubContainer').map((item) => item.fileName.split('\\').join('/'));
  assert.equal(new Set(published).size, published.length, 'every file published once');
  const { files } = JSON.parse(fs.readFileSync(path.join(template, 'asset-manifest.json'), 'utf8'));
  const { webApp } = JSON.parse(fs.readFileSync(path.join(template, 'package.json'), 'utf8'));
  const publicFolder = path.join(template, 'public');
  const publicFiles = fs.readdirSync(publicFolder, { recursive: true })
    .filter((name) => fs.statSync(path.join(publicFolder, name)).isFile()).map((name) => name.split(path.sep).join('/'));
  const expected = new Set([...Object.values(files).map((file) => file.replace(/^\.\//, '')), ...publicFiles,
    ...runtimeFiles(template, webApp.runtimeFiles), 'asset-manifest.json', 'service-worker.js']);
  assert.deepEqual([...published].sort(), [...expected].sort());
  assert.deepEqual(precachedFiles(template).sort(), [...expected].filter((file) => file !== 'service-worker.js').sort());
}

function testAudioDescriptor(template, containerClass) {
  const descriptor = readDescriptor(template);

  test('the descriptor has the form, the header and an existing file for every item', () => {
    checkForm(descriptor);
    checkFilesExist(template, descriptor);
    assert.equal(descriptor.header.PluginModule, `${path.basename(template)}.dll`);
    assert.deepEqual(descriptor.header.BuildList, ['HTML', 'train_qnet', 'train_all']);
    assert.deepEqual(descriptor.header.EditList, ['HTML', 'Manifest', 'SW']);
  });

  test('one class item of the module per class folder of each set', () => {
    for (const set of ['train', 'test']) {
      const holder = descriptor.items.find((item) => item.name === set && item.tag === 'TLocContainer');
      const classes = descriptor.items.filter((item) => item.parent === holder);
      const folders = fs.readdirSync(path.join(template, 'data', set)).filter((name) => !name.includes('.')).sort();
      assert.deepEqual(classes.map((item) => item.name), folders);
      for (const item of classes) {
        assert.equal(item.tag, containerClass);
        assert.equal(item.fileName, `data\\${set}\\${item.name}`);
      }
    }
  });

  test('published are exactly the built app and its run-time files, all precached', () => {
    checkReactPublishing(template, descriptor);
  });
}

module.exports = { checkReactPublishing, precachedFiles, testAudioDescriptor };
