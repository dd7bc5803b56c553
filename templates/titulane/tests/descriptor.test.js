// The project descriptor of the headline template: its form, its header, the
// data item the module imports into, and what it publishes.
'use strict';

const assert = require('node:assert/strict');
const path = require('path');
const { test } = require('node:test');
const { readDescriptor, checkForm, checkFilesExist } = require('../../tests/support/descriptor');
const { checkReactPublishing } = require('../../tests/support/react-descriptor');

const TEMPLATE = path.resolve(__dirname, '..');
const descriptor = readDescriptor(TEMPLATE);

test('the descriptor has the form, the header and an existing file for every item', () => {
  checkForm(descriptor, { classHolder: false });
  checkFilesExist(TEMPLATE, descriptor);
  assert.equal(descriptor.header.PluginModule, 'titulane.dll');
  assert.deepEqual(descriptor.header.BuildList, ['HTML', 'train_all']);
  assert.deepEqual(descriptor.header.EditList, ['HTML', 'Manifest', 'SW']);
});

test('the data item holds the headline table', () => {
  const data = descriptor.items.find((item) => item.name === 'Data');
  assert.equal(data.tag, 'THdlContainer');
  assert.equal(data.fileName, 'data');
  const children = descriptor.items.filter((item) => item.parent === data);
  assert.deepEqual(children.map((item) => [item.tag, item.name, item.fileName]), [['THdlContainer', 'data.csv', 'data\\data.csv']]);
});

test('published are exactly the built app and its run-time files, all precached', () => {
  checkReactPublishing(TEMPLATE, descriptor);
});
