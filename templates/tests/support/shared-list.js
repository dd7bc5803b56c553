// A template's shared.list as the tests read it: which files the build
// stages into the template, and from where.
'use strict';

const fs = require('fs');
const path = require('path');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const REPOSITORY = path.dirname(TEMPLATES);

// Map of path in the template (forward slashes) to the absolute source file.
function readSharedList(template) {
  const listFile = path.join(template, 'shared.list');
  const staged = new Map();
  if (!fs.existsSync(listFile)) return staged;
  for (const line of fs.readFileSync(listFile, 'utf8').split(/\r?\n/)) {
    const entry = line.replace(/#.*$/, '').trim();
    if (!entry) continue;
    const [destination, source] = entry.split(/\s+/);
    const [kind, ...rest] = source.split('/');
    const roots = { common: path.join(TEMPLATES, 'common'), engine: path.join(REPOSITORY, 'engine') };
    const root = roots[kind] ?? path.join(REPOSITORY, 'node_modules');
    staged.set(destination, path.join(root, ...rest));
  }
  return staged;
}

module.exports = { readSharedList, TEMPLATES, REPOSITORY };
