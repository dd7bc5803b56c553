// A worker thread of the dataset generators: it loads its own detector
// (workerData: the module and the name of its loader, with the loader's
// arguments) and answers each { id, bytes, file } with { id, result } or
// { id, error }, one picture at a time.
'use strict';

const { parentPort, workerData } = require('worker_threads');

const { module: modulePath, loader, args } = workerData;
const loaded = Promise.resolve().then(() => require(modulePath)[loader](...args));
let queue = Promise.resolve();

parentPort.on('message', ({ id, bytes, file }) => {
  queue = queue.then(async () => {
    try {
      const detector = await loaded;
      const input = await detector.prepare(Buffer.from(bytes), file);
      parentPort.postMessage({ id, result: await detector.detect(input) });
    } catch (error) {
      parentPort.postMessage({ id, error: error.message });
    }
  });
});
