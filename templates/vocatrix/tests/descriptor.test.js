// The project descriptor: its form, a file for every item, one class item per
// class folder, and a publishing list that is the web build with its models.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { readDescriptor, checkForm, checkFilesExist } = require('../../tests/support/descriptor');
const { checkReactPublishing } = require('../../tests/support/react-descriptor');

const TEMPLATE = path.resolve(__dirname, '..');
const descriptor = readDescriptor(TEMPLATE);

test('the descriptor has the form, the header and an existing file for every item', () => {
  checkForm(descriptor);
  checkFilesExist(TEMPLATE, descriptor);
  assert.equal(descriptor.header.PluginModule, 'vocatrix.dll');
  assert.deepEqual(descriptor.header.BuildList, ['HTML', 'train_qnet', 'train_all']);
  assert.deepEqual(descriptor.header.EditList, ['HTML', 'Manifest', 'SW']);
});

test('one class item of the module per class folder of each set', () => {
  for (const set of ['train', 'test']) {
    const holder = descriptor.items.find((item) => item.name === set && item.tag === 'TLocContainer');
    const classes = descriptor.items.filter((item) => item.parent === holder);
    const folders = fs.readdirSync(path.join(TEMPLATE, 'data', set)).filter((name) => !name.includes('.')).sort();
    assert.deepEqual(classes.map((item) => item.name), folders);
    for (const item of classes) {
      assert.equal(item.tag, 'TSpchContainer');
      assert.equal(item.fileName, `data\\${set}\\${item.name}`);
    }
  }
});

test('published are exactly the built app and its run-time files, all precached', () => {
  checkReactPublishing(TEMPLATE, descriptor);
});
