// The descriptor of a React template (speech, speaker, headline, chat bot):
// its form and header, a file for every item, what it publishes (exactly the
// files its web build writes and the run-time files it fetches, each of them
// precached by the service worker), the page item's Thumbnail, and that the
// host keeps that element when it writes the descriptor back.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('fs');
const os = require('os');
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

const THUMBNAIL = 'thumbnail.html';
const JPEG_START = Buffer.from([0xff, 0xd8, 0xff]);

function thumbnailOf({ items }) {
  const page = items.find((item) => item.name === 'HTML');
  const element = Array.from(page.element.childNodes).find((node) => node.tagName === 'Thumbnail');
  return element ? element.textContent : null;
}

// The page item names thumbnail.html, a page whose body begins with the
// picture thumbnail.JPG, both carried by the template.
function checkThumbnail(template, descriptor) {
  assert.equal(thumbnailOf(descriptor), THUMBNAIL);
  const page = fs.readFileSync(path.join(template, THUMBNAIL), 'utf8');
  const picture = /<body>\s*<img\s[^>]*\bsrc="([^"]+)"/.exec(page);
  assert.ok(picture, `${THUMBNAIL}: the body does not begin with a picture`);
  assert.equal(picture[1], 'thumbnail.JPG');
  const bytes = fs.readFileSync(path.join(template, picture[1]));
  assert.ok(bytes.subarray(0, 3).equals(JPEG_START), `${picture[1]} is no JPEG picture`);
}

function velm(args) {
  const run = spawnSync(process.env.VELM_EXECUTABLE, args, { encoding: 'utf8' });
  assert.equal(run.status, 0, `velm ${args.join(' ')}: ${run.stdout}${run.stderr}`);
}

// `velm new` of the module, then `change(project, velm)` (commands after
// which the host writes the descriptor back; it returns the name of the item
// it added, or null), and the descriptor read again.
function descriptorWrittenBack(kind, change) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `${kind}-descriptor-`));
  const project = path.join(scratch, 'project');
  try {
    velm(['new', kind, project]);
    const before = fs.readFileSync(path.join(project, 'pwa.pwa'));
    const added = change(project, velm);
    const after = readDescriptor(project);
    assert.ok(!after.bytes.equals(before), 'the host wrote the descriptor back');
    if (added) assert.ok(after.items.some((item) => item.name === added), `${added} is in the descriptor`);
    return after;
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

// A class added below train is saved with the project.
function addClass(project, run) {
  run(['class', 'add', project, 'train/extra']);
  return 'extra';
}

// The text modules add no classes; publishing records the project's public
// address in the descriptor.
function publish(project, run) {
  const site = path.join(path.dirname(project), 'site');
  fs.mkdirSync(site);
  run(['publish', project, '--to', site, '--url-base', 'http://example.test/apps/']);
  return null;
}

// options: { buildList, classHolder }; a template without class holders
// (headline, chat bot) is written back after publishing.
function testReactDescriptor(template, { buildList, classHolder = true }) {
  const descriptor = readDescriptor(template);
  const kind = path.basename(template);

  test('the descriptor has the form, the header and an existing file for every item', () => {
    checkForm(descriptor, { classHolder });
    checkFilesExist(template, descriptor);
    assert.equal(descriptor.header.PluginModule, `${kind}.dll`);
    assert.deepEqual(descriptor.header.BuildList, buildList);
    assert.deepEqual(descriptor.header.EditList, ['HTML', 'Manifest', 'SW']);
  });

  test('published are exactly the built app and its run-time files, all precached', () => {
    checkReactPublishing(template, descriptor);
  });

  test('the page item names the static page with the app\'s picture', () => {
    checkThumbnail(template, descriptor);
  });

  test('the host keeps the page item\'s Thumbnail when it writes the descriptor back', {
    skip: !process.env.VELM_EXECUTABLE && 'needs the host program (VELM_EXECUTABLE)',
  }, () => {
    assert.equal(thumbnailOf(descriptorWrittenBack(kind, classHolder ? addClass : publish)), THUMBNAIL);
  });

  return descriptor;
}

function testAudioDescriptor(template, containerClass) {
  const descriptor = testReactDescriptor(template, { buildList: ['HTML', 'train_qnet', 'train_all'] });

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
}

module.exports = { testAudioDescriptor, testReactDescriptor };
