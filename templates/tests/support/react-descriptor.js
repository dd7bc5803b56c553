// What the descriptor of a React template must publish: exactly the files
// its web build writes and the run-time files it fetches, each of them
// precached by the service worker.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');

function precachedFiles(template) {
  const worker = fs.readFileSync(path.join(template, 'service-worker.js'), 'utf8');
  return [...worker.matchAll(/\{"?revision"?:(?:"[0-9a-f]+"|null),"?url"?:"([^"]+)"\}/g)].map((match) => match[1]);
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
    ...webApp.runtimeFiles, 'asset-manifest.json', 'service-worker.js']);
  assert.deepEqual([...published].sort(), [...expected].sort());
  assert.deepEqual(precachedFiles(template).sort(), [...expected].filter((file) => file !== 'service-worker.js').sort());
}

module.exports = { checkReactPublishing, precachedFiles };
