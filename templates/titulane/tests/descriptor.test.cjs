// The project descriptor of the headline template: the React template's
// checks, and the data item the module imports into.
'use strict';

const assert = require('node:assert/strict');
const path = require('path');
const { test } = require('node:test');
const { testReactDescriptor } = require('../../tests/support/react-descriptor');

const descriptor = testReactDescriptor(path.resolve(__dirname, '..'), { buildList: ['HTML', 'train_all'], classHolder: false });

test('the data item holds the headline table', () => {
  const data = descriptor.items.find((item) => item.name === 'Data');
  assert.equal(data.tag, 'THdlContainer');
  assert.equal(data.fileName, 'data');
  const children = descriptor.items.filter((item) => item.parent === data);
  assert.deepEqual(children.map((item) => [item.tag, item.name, item.fileName]), [['THdlContainer', 'data.csv', 'data\\data.csv']]);
});
