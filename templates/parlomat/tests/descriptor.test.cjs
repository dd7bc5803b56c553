// The project descriptor of the chat bot template: the React template's
// checks, the data items the module imports into, and one set of answer
// models per topic.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { testReactDescriptor } = require('../../tests/support/react-descriptor');

const TEMPLATE = path.resolve(__dirname, '..');
const descriptor = testReactDescriptor(TEMPLATE, { buildList: ['HTML', 'train_keras', 'train_qnet', 'train_all'], classHolder: false });

test('the Train item lies below data and chatbot, all of the module\'s class', () => {
  const chain = [];
  for (let item = descriptor.items.find((i) => i.name === 'Train'); item; item = item.parent) chain.unshift(item);
  assert.deepEqual(chain.map((item) => [item.tag, item.name, item.fileName]), [
    ['TBotContainer', 'data', 'data'], ['TBotContainer', 'chatbot', 'data\\chatbot'],
    ['TBotContainer', 'Train', 'data\\chatbot\\train']]);
});

test('every topic of models.json has its engine, encoder and decoder published', () => {
  const { models } = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'model', 'models.json'), 'utf8'));
  const published = new Set(descriptor.items.filter((item) => item.tag === 'TPubContainer').map((item) => item.fileName));
  for (const { name } of models) {
    for (const file of ['qnet_model.json', 'encoder\\model.json', 'encoder\\group1-shard1of1.bin', 'decoder\\model.json',
      'decoder\\group1-shard1of1.bin']) {
      assert.ok(published.has(`model\\chatbot\\${name}\\${file}`), `${name}: ${file}`);
    }
  }
});
