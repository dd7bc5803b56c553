// The revision that a build stamps into an image app's service worker: it
// follows the content of the cached files, and only theirs.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, test } = require('node:test');
const { stampRevision } = require('../../common/generator/offline-revision');

const SERVICE_WORKER = [
  "importScripts('./utils/offline-cache.js');",
  '',
  "serveOffline('face-classification-v1', [",
  "  './',",
  "  'index.html',",
  "  'sw.js',",
  "  './model/qnet_model.js',",
  ']);',
  '',
].join('\r\n');

const folders = [];
after(() => folders.forEach((folder) => fs.rmSync(folder, { recursive: true, force: true })));

function app(files = { 'index.html': '<html>', 'model/qnet_model.js': 'export const qnet = {};' }, worker = SERVICE_WORKER) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'offline-revision-'));
  folders.push(folder);
  for (const [name, content] of Object.entries({ ...files, 'sw.js': worker })) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), content);
  }
  return folder;
}

const serviceWorker = (folder) => fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');

test('the revision is stamped into the call, keeps the line ends, and a second run changes nothing', () => {
  const folder = app();
  const revision = stampRevision(folder);
  assert.match(revision, /^[0-9a-f]{16}$/);
  assert.equal(serviceWorker(folder), SERVICE_WORKER.replace("]);\r\n", `], '${revision}');\r\n`));
  const written = fs.statSync(path.join(folder, 'sw.js')).mtimeMs;
  assert.equal(stampRevision(folder), revision);
  assert.equal(fs.statSync(path.join(folder, 'sw.js')).mtimeMs, written);
  assert.deepEqual(fs.readdirSync(folder).sort(), ['index.html', 'model', 'sw.js'], 'no temporary file is left');
});

test('a changed model gives a new revision that replaces the old one; a file outside the list does not', () => {
  const folder = app();
  const first = stampRevision(folder);
  fs.writeFileSync(path.join(folder, 'notes.txt'), 'not cached');
  assert.equal(stampRevision(folder), first);
  fs.writeFileSync(path.join(folder, 'model', 'qnet_model.js'), 'export const qnet = { retrained: true };');
  const second = stampRevision(folder);
  assert.notEqual(second, first);
  assert.equal(serviceWorker(folder).match(/serveOffline\(/g).length, 1);
  assert.ok(serviceWorker(folder).includes(`], '${second}');`));
  assert.ok(!serviceWorker(folder).includes(first));
});

test('a cached file that is missing or outside the app is named, and sw.js is left as it was', () => {
  const cases = [
    { files: { 'index.html': '<html>' }, error: /cached file model\/qnet_model\.js cannot be read: ENOENT/ },
    {
      files: { 'index.html': '<html>', 'model/qnet_model.js': '' },
      worker: SERVICE_WORKER.replace("  'index.html',", "  '../../etc/passwd',"),
      error: /cached file \.\.\/\.\.\/etc\/passwd: path lies outside the project folder/,
    },
    { files: {}, worker: "serveOffline('x', ['index.html']);\r\n", error: /sw\.js: no serveOffline/ },
  ];
  for (const { files, worker, error } of cases) {
    const folder = app(files, worker);
    const before = serviceWorker(folder);
    assert.throws(() => stampRevision(folder), error);
    assert.equal(serviceWorker(folder), before);
  }
});
