// The project descriptor of the speech commands template.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { readDescriptor } = require('../../tests/support/descriptor');
const { testAudioDescriptor } = require('../../tests/support/react-descriptor');
const { readSharedList } = require('../../tests/support/shared-list');

const TEMPLATE = path.resolve(__dirname, '..');
testAudioDescriptor(TEMPLATE, 'TSpchContainer');

// The project's tree shows what the descriptor lists: a script the build runs
// or a module of the app left out of it is a file the person cannot open.
test('every Python script of the build and every module of the app\'s utils is an item', () => {
  const listed = new Set(readDescriptor(TEMPLATE).items.map((item) => item.fileName.split('\\').join('/')));
  const own = (folder, ending) => fs.readdirSync(path.join(TEMPLATE, folder))
    .filter((name) => name.endsWith(ending)).map((name) => path.posix.join(folder, name));
  const staged = [...readSharedList(TEMPLATE).keys()].filter((name) => /^(utils\/.*\.py|src\/utils\/.*\.js)$/.test(name));
  const scripts = new Set([...own('.', '.py'), ...own('utils', '.py'), ...own('src/utils', '.js'), ...staged]);
  assert.deepEqual([...scripts].filter((name) => !listed.has(name)).sort(), []);
  for (const name of ['classify_clips.py', 'picture_file.py', 'utils/sound_evaluation.py', 'src/utils/fft.js']) assert.ok(scripts.has(name), name);
});
