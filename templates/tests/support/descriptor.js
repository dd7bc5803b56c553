// A template's project descriptor pwa.pwa as the tests read it, and the
// checks that every image template's descriptor must pass: its byte form,
// the header lists, the items' elements, and that publishing carries every
// file that the page, its modules and workers load and the offline cache
// holds (and nothing the cache lacks).
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { DOMParser } = require('@xmldom/xmldom');
const { readSharedList } = require('./shared-list');

const elements = (node) => Array.from(node.childNodes).filter((child) => child.nodeType === 1);
const child = (node, name) => elements(node).find((element) => element.tagName === name);
const value = (node, name) => child(node, name).textContent;

function quotedList(line) {
  return line.split(',').map((entry) => {
    assert.match(entry, /^"[^"]+"$/, `list entry ${entry}`);
    return entry.slice(1, -1);
  });
}

function readItems(list, depth = 0, parent = null) {
  return elements(list).flatMap((element) => {
    const own = {
      element, depth, parent, tag: element.tagName, name: value(element, 'Name'), fileName: value(element, 'FileName'),
    };
    const sub = child(element, 'list');
    return [own, ...(sub ? readItems(sub, depth + 1, own) : [])];
  });
}

// { bytes, text, root, header: { PluginModule, ..., BuildList: [...] }, items: [...] }
function readDescriptor(template) {
  const bytes = fs.readFileSync(path.join(template, 'pwa.pwa'));
  const text = bytes.toString('latin1');
  const root = new DOMParser().parseFromString(text, 'text/xml').documentElement;
  const header = {};
  for (const element of elements(root).filter((e) => e.tagName !== 'list')) {
    header[element.tagName] = /List$/.test(element.tagName) ? quotedList(element.textContent) : element.textContent;
  }
  return {
    bytes, text, root, header, items: readItems(child(root, 'list')),
  };
}

function checkForm({ bytes, text, root, header, items }, { classHolder = true } = {}) {
  assert.ok(bytes.every((byte) => byte < 0x80), 'only ASCII bytes');
  const withoutCrLf = text.replace(/\r\n/g, '');
  assert.ok(!withoutCrLf.includes('\n') && !withoutCrLf.includes('\r'), 'every line ends in CR LF');
  assert.ok(text.startsWith('<?xml version="1.0" encoding="US-ASCII"?>\r\n'));
  assert.ok(text.endsWith('</TPwaFrame>'), 'no line end after the root');
  assert.doesNotMatch(text, /\/>/, 'no self-closing elements');
  assert.doesNotMatch(text.split('\r\n').slice(1).join('\n'), /<[A-Za-z][^>]*\s[^>]*>/, 'no attributes');
  assert.equal(root.tagName, 'TPwaFrame');
  assert.deepEqual(elements(root).map((element) => element.tagName),
    ['PluginModule', 'PluginProduct', 'Source', 'BuildList', 'EditList', 'PublicList', 'list']);
  assert.equal(header.Source, '');
  for (const { element, name } of items) {
    const tags = elements(element).map((e) => e.tagName);
    assert.deepEqual(tags.slice(0, 4), ['Name', 'Source', 'Path', 'FileName'], name);
    // Then, each when present and in this order: PublicPath, Thumbnail (the
    // page item's alone), list.
    const rest = tags.slice(4);
    assert.deepEqual(rest, ['PublicPath', 'Thumbnail', 'list'].filter((tag) => rest.includes(tag)), `${name}: ${tags}`);
    assert.equal(new Set(rest).size, rest.length, `${name}: ${tags}`);
    if (rest.includes('Thumbnail')) assert.equal(name, 'HTML', `${name}: only the page item has a Thumbnail`);
    assert.equal(value(element, 'Source') + value(element, 'Path'), '', name);
    assert.doesNotMatch(value(element, 'FileName'), /\/|^\\|\.\./, name);
  }
  const names = items.map((item) => item.name);
  for (const list of ['BuildList', 'EditList', 'PublicList']) {
    for (const entry of header[list]) assert.ok(names.includes(entry), `${list} entry ${entry}`);
  }
  // The text modules keep their data in one folder item and hold no classes.
  for (const name of ['config', ...(classHolder ? ['train'] : []), ...header.BuildList]) {
    assert.equal(items.filter((item) => item.name === name && (name !== 'train' || item.tag === 'TLocContainer')).length,
      1, `${name} occurs once`);
  }
}

// Every FileName names a file of the template or one the build stages there.
function checkFilesExist(template, { items }) {
  const staged = readSharedList(template);
  for (const { name, fileName } of items) {
    const relative = fileName.split('\\').join('/');
    assert.ok(fs.existsSync(path.join(template, relative)) || staged.has(relative), `${name}: ${fileName} is missing`);
  }
}

// The app's module graph from its entry modules: static imports, side-effect
// imports and the workers that a module starts by a constant's address.
function loadedModules(template, entries) {
  const seen = new Set();
  const visit = (entry) => {
    if (seen.has(entry)) return;
    seen.add(entry);
    const file = path.join(template, entry);
    if (!entry.endsWith('.js') || !fs.existsSync(file)) return;
    const source = fs.readFileSync(file, 'utf8');
    for (const [, specifier] of source.matchAll(/^import\s*(?:[^'"]*from\s*)?['"](\.{1,2}\/[^'"]+)['"]/gm)) {
      visit(path.posix.normalize(path.posix.join(path.posix.dirname(entry), specifier)));
    }
  };
  entries.forEach(visit);
  return [...seen];
}

function cachedFiles(template) {
  const sw = fs.readFileSync(path.join(template, 'sw.js'), 'utf8');
  const list = /\[([^\]]*)\]/.exec(sw.slice(sw.indexOf('serveOffline(')))[1];
  return [...list.matchAll(/'([^']+)'/g)].map((match) => match[1]).filter((file) => file !== './')
    .map((file) => file.replace(/^\.\//, ''));
}

// `loaded`: further files the app fetches (models, weights, pictures).
function checkPublishing(template, { items }, { entries, loaded = [] }) {
  const published = new Set(items.filter((item) => item.tag === 'TPubContainer')
    .map((item) => item.fileName.split('\\').join('/')));
  const page = fs.readFileSync(path.join(template, 'index.html'), 'utf8');
  const linked = [...page.matchAll(/(?:src|href)="([^"]+)"/g)].map((match) => match[1]);
  const cached = cachedFiles(template);
  for (const file of [...cached, ...linked, ...loadedModules(template, entries), ...loaded]) {
    assert.ok(published.has(file), `${file} is not published`);
  }
  for (const file of published) assert.ok(cached.includes(file), `${file} is not cached offline`);
}

module.exports = {
  readDescriptor, checkForm, checkFilesExist, checkPublishing, loadedModules,
};
