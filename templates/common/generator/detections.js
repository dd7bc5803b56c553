// A detector run over every picture of a set's class folders, a few pictures
// at a time: memory stays flat however many pictures a project has, every
// core detects, the next pictures are decoded while a detector works, and a
// picture whose content the cache knows is not detected again.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { Worker } = require('worker_threads');
const { classFolders, classFiles } = require('./images');
const { contentHash } = require('./detection-cache');
const { Progress } = require('./progress');

// A detector a core, up to a few: each holds its own model in memory.
const WORKERS = Math.min(4, typeof os.availableParallelism === 'function' ? os.availableParallelism() : os.cpus().length);
// Pictures read and decoded ahead of the one being detected, per detector.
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

// A detector for detectPictures: { detect(bytes, file), close() }. The
// loader, `module`'s export `loader` called with `args`, gives
// { prepare(bytes, file), detect(input) }; it runs at the first picture the
// cache does not know, so that a rebuild whose every picture is known loads
// no detector. With one worker the detector runs here: pictures are prepared
// (decoded) side by side while the detector, which may keep state between
// calls, sees one at a time. With more, each worker thread loads a detector
// of its own and takes the next picture when it is free.
function pictureDetector({ module, loader, args = [] }, workers = WORKERS) {
  return workers > 1 ? workerPool({ module, loader, args }, workers) : inProcess(() => require(module)[loader](...args));
}

function inProcess(load) {
  let loaded;
  let queue = Promise.resolve();
  return {
    detect: async (bytes, file) => {
      loaded = loaded || load();
      const detector = await loaded;
      const input = await detector.prepare(bytes, file);
      const result = queue.then(() => detector.detect(input));
      queue = result.catch(() => {});
      return result;
    },
    close: () => {},
  };
}

function workerPool(workerData, count) {
  const pool = [];
  const waiting = new Map();
  let nextId = 0;
  const start = () => {
    for (let i = 0; i < count; i += 1) {
      const worker = new Worker(path.join(__dirname, 'detection-worker.js'), { workerData });
      const member = { worker, busy: new Set() };
      worker.on('message', ({ id, result, error }) => {
        const { resolve, reject } = waiting.get(id);
        waiting.delete(id);
        member.busy.delete(id);
        if (error === undefined) resolve(result);
        else reject(new Error(error));
      });
      worker.on('error', (error) => {
        for (const id of member.busy) {
          waiting.get(id).reject(error);
          waiting.delete(id);
        }
        member.busy.clear();
      });
      pool.push(member);
    }
  };
  return {
    detect: (bytes, file) => {
      if (pool.length === 0) start();
      const member = pool.reduce((free, other) => (other.busy.size < free.busy.size ? other : free));
      const id = nextId;
      nextId += 1;
      member.busy.add(id);
      return new Promise((resolve, reject) => {
        waiting.set(id, { resolve, reject });
        member.worker.postMessage({ id, bytes, file });
      });
    },
    close: () => Promise.all(pool.map(({ worker }) => worker.terminate())),
  };
}

function readPicture(file) {
  try {
    return fs.readFileSync(file);
  } catch (error) {
    throw new Error(`${file}: cannot be read: ${error.message}`);
  }
}

// Yields { classIndex, label, file, path, hash, result, detected } for every
// picture in order: `hash` is its content's, `detected` false where the
// result came from `cache`.
// detector: pictureDetector(); closed when the run ends.
async function* detectPictures(pictures, {
  cache, detector, unit = 'pictures', lookAhead = LOOK_AHEAD * WORKERS,
}) {
  const progress = new Progress(pictures.length, unit);
  const start = (picture) => {
    const work = (async () => {
      const bytes = readPicture(picture.path);
      const hash = contentHash(bytes);
      const known = cache.get(hash);
      if (known !== undefined) return {
        ...picture, hash, result: known, detected: false,
      };
      const result = await detector.detect(bytes, picture.path);
      cache.set(hash, result);
      return {
        ...picture, hash, result, detected: true,
      };
    })();
    // Awaited in order below; a failure ahead of its turn must not count as unhandled meanwhile.
    work.catch(() => {});
    return work;
  };
  try {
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
  } finally {
    await detector.close();
  }
}

module.exports = {
  WORKERS, LOOK_AHEAD, listPictures, pictureDetector, detectPictures,
};
