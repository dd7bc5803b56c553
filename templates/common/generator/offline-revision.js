// Stamps the service worker (sw.js) with the revision of the files it caches,
// the last step of a build:
//   node utils/offline-revision.js
// A browser looks for a new service worker only when sw.js itself changes.
// Its cache list stays the same from one build to the next, so without the
// revision an installed app would go on serving the models of the build it
// first saw.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { insideProject, writeFileAtomic } = require('./fs');

const SERVICE_WORKER = 'sw.js';
const CALL = /^serveOffline\('[\w.-]+', \[\r?\n((?:  '[^'\r\n]*',\r?\n)*)\](?:, '[0-9a-f]*')?\);/m;

function fail(message) {
  throw new Error(`${SERVICE_WORKER}: ${message}`);
}

// The cached files as sw.js lists them (the app's folder and sw.js itself
// aside), each a name inside the app's folder.
function cachedFiles(text, folder) {
  const call = CALL.exec(text);
  if (!call) fail("no serveOffline('<cache name>', [<one file a line>]) call");
  return call[1].split(/\r?\n/).filter(Boolean).map((line) => line.trim().slice(1, -2).replace(/^\.\//, ''))
    .filter((name) => name !== '' && name !== SERVICE_WORKER)
    .map((name) => {
      try {
        insideProject(name, folder);
      } catch (error) {
        fail(`cached file ${error.message}`);
      }
      return name;
    });
}

// The first 16 hex digits of the SHA-256 over every cached file's name and
// content, in the list's order.
function revisionOf(folder, files) {
  const hash = crypto.createHash('sha256');
  for (const file of files) {
    let content;
    try {
      content = fs.readFileSync(path.join(folder, file));
    } catch (error) {
      fail(`cached file ${file} cannot be read: ${error.code ?? error.message}`);
    }
    hash.update(`${file}\0${content.length}\0`).update(content);
  }
  return hash.digest('hex').slice(0, 16);
}

// Writes sw.js of `folder` with the revision of its files (left alone when
// it already carries it); returns the revision.
function stampRevision(folder) {
  const file = path.join(folder, SERVICE_WORKER);
  const text = fs.readFileSync(file, 'utf8');
  const revision = revisionOf(folder, cachedFiles(text, folder));
  const stamped = text.replace(CALL, (call) => call.replace(/\](?:, '[0-9a-f]*')?\);$/, `], '${revision}');`));
  if (stamped !== text) writeFileAtomic(file, stamped);
  return revision;
}

if (require.main === module) {
  try {
    console.log(`offline cache revision ${stampRevision(process.cwd())}`);
  } catch (error) {
    console.error(`offline-revision: ${error.message}`);
    process.exit(1);
  }
}

module.exports = { stampRevision };
