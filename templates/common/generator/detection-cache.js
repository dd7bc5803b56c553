// What the detector found in each picture of an earlier run, so that a
// rebuild detects only the pictures it has not seen. A result is found by the
// picture's content, not its name, so a renamed or moved picture is not
// detected again and an edited one is. The whole cache holds for one detector:
// its model files and settings make a key, and a cache made under another key
// is dropped, so that a changed setting detects every picture again.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { insideProject, writeFileAtomic } = require('./fs');

const CACHE_FOLDER = 'cache';

function contentHash(bytes) {
  return crypto.createHash('sha256').update(bytes).digest('hex');
}

// The key of a detector: the content of its model files (JSON and weights)
// and its settings, with any other value that shapes its results (such as
// the size the pictures are scaled to).
function detectorKey(modelFiles, settings) {
  const hash = crypto.createHash('sha256');
  for (const file of modelFiles) {
    try {
      hash.update(fs.readFileSync(file));
    } catch (error) {
      throw new Error(`${file}: cannot be read: ${error.message}`);
    }
  }
  hash.update(JSON.stringify(settings));
  return hash.digest('hex');
}

class DetectionCache {
  // name: the file below cache/ (one per generator and image set);
  // key: detectorKey() of the detector the results come from.
  constructor(name, key) {
    this.file = insideProject(path.join(CACHE_FOLDER, `${name}.json`));
    this.key = key;
    this.earlier = new Map();
    this.now = new Map();
    let stored;
    try {
      stored = JSON.parse(fs.readFileSync(this.file, 'utf8'));
    } catch {
      // No cache yet, or one that cannot be read: every picture is detected.
      return;
    }
    if (stored && stored.key === key && stored.results && typeof stored.results === 'object') {
      this.earlier = new Map(Object.entries(stored.results));
    }
  }

  get(hash) {
    if (this.now.has(hash)) return this.now.get(hash);
    if (!this.earlier.has(hash)) return undefined;
    const result = this.earlier.get(hash);
    this.now.set(hash, result);
    return result;
  }

  set(hash, result) {
    this.now.set(hash, result);
  }

  // Keeps the results of this run's pictures only, so that the cache does
  // not grow with pictures removed from the project.
  save() {
    fs.mkdirSync(path.dirname(this.file), { recursive: true });
    writeFileAtomic(this.file, JSON.stringify({ key: this.key, results: Object.fromEntries(this.now) }));
  }
}

module.exports = {
  CACHE_FOLDER, contentHash, detectorKey, DetectionCache,
};
