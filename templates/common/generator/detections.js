// A detector run over every picture of a set's class folders, a few pictures
// at a time: memory stays flat however many pictures a project has, the
// next pictures are decoded while the detector works on one, and a picture
// whose content the cache knows is not detected again.
'use strict';

const fs = require('fs');
const path = require('path');
const { classFolders, classFiles } = require('./images');
const { contentHash } = require('./detection-cache');
const { Progress } = require('./progress');

// Pictures read and decoded ahead of the one being detected.
const LOOK_AHEAD = 3;

// Every picture of the class folders of `folder`, in class and file order.
function listPictures(folder) {
  const pictures = [];
  classFolders(folder).forEach((label, classIndex) => {
    for (const file of classFiles(folder, label)) {
      pictures.push({
        classIndex, label, file, path: path.join(folder, label, file),
      });
    }
  });
  return pictures;
}

// Turns a detector loader into detect(bytes, file): the loader runs once, at
// the first picture the cache does not know, so that a rebuild whose every
// picture is known never loads the detector. It gives { prepare(bytes, file),
// detect(input) }: pictures are prepared (decoded) side by side, while the
// detector, which may keep state between calls, sees one at a time.
function serialDetector(loadDetector) {
  let loaded;
  let queue = Promise.resolve();
  return async (bytes, file) => {
    loaded = loaded || loadDetector();
    const detector = await loaded;
    const input = await detector.prepare(bytes, file);
    const result = queue.then(() => detector.detect(input));
    queue = result.catch(() => {});
    return result;
  };
}

function readPicture(file) {
  try {
    return fs.readFileSync(file);
  } catch (error) {
    throw new Error(`${file}: cannot be read: ${error.message}`);
  }
}

// Yields { classIndex, label, file, path, result, detected } for every
// picture in order; `detected` is false where the result came from `cache`.
// detect(bytes, file) gives a picture's result as JSON-ready data.
async function* detectPictures(pictures, {
  cache, detect, unit = 'pictures', lookAhead = LOOK_AHEAD,
}) {
  const progress = new Progress(pictures.length, unit);
  const start = (picture) => {
    const work = (async () => {
      const bytes = readPicture(picture.path);
      const hash = contentHash(bytes);
      const known = cache.get(hash);
      if (known !== undefined) return { ...picture, result: known, detected: false };
      const result = await detect(bytes, picture.path);
      cache.set(hash, result);
      return { ...picture, result, detected: true };
    })();
    // Awaited in order below; a failure ahead of its turn must not count as unhandled meanwhile.
    work.catch(() => {});
    return work;
  };
  const pending = pictures.slice(0, lookAhead).map(start);
  for (let next = pending.length, done = 0; done < pictures.length; done += 1) {
    const item = await pending.shift();
    if (next < pictures.length) {
      pending.push(start(pictures[next]));
      next += 1;
    }
    progress.advance(done + 1);
    yield item;
  }
}

module.exports = {
  LOOK_AHEAD, listPictures, serialDetector, detectPictures,
};
