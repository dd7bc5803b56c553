// The detector worker protocol between the page (worker-client.js) and the
// worker (worker-host.js), over a stand-in for the browser's Worker.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { DetectorWorker } from '../../common/image-app/worker-client.js';
import { serveRequests } from '../../common/image-app/worker-host.js';

// Messages cross in later tasks, as between real threads; a worker whose
// scripts did not load has no handler and answers nothing.
class FakeWorker {
  constructor(url, options) {
    this.url = url;
    this.options = options;
    this.sent = [];
    globalThis.self = { postMessage: (data) => setTimeout(() => this.onmessage({ data })) };
  }

  postMessage(data, transfer) {
    this.sent.push({ data, transfer });
    const { self } = globalThis;
    setTimeout(() => self.onmessage && self.onmessage({ data }));
  }
}
globalThis.Worker = FakeWorker;

const pixels = (value) => ({ data: { buffer: `buffer ${value}` }, value });
const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

function workerWith(handlers) {
  const worker = new DetectorWorker('./utils/some-worker.js');
  serveRequests(handlers);
  return worker;
}

test('a module worker answers initialize and each predict in the order asked, the slow ones too', async () => {
  const worker = workerWith({
    initialize: async ({ size }) => ({ backend: 'wasm', size }),
    predict: async ({ value }) => {
      await pause(value === 1 ? 30 : 0);
      return { label: `picture ${value}` };
    },
  });
  assert.deepEqual(worker.worker.options, { type: 'module' });
  const answers = await Promise.all([worker.initialize({ size: 3 }), worker.predict(pixels(1)), worker.predict(pixels(2))]);
  assert.deepEqual(answers, [{ backend: 'wasm', size: 3, message: 'initialized' }, { label: 'picture 1' }, { label: 'picture 2' }]);
  // The pixels are handed over, not copied.
  assert.deepEqual(worker.worker.sent[1].transfer, ['buffer 1']);
});

test('a failed request is answered with its reason and the next one still works', async () => {
  const worker = workerWith({
    initialize: async () => { throw new Error('model.json: 404'); },
    predict: async ({ value }) => {
      if (value === 1) throw new Error('no pixels');
      return value;
    },
  });
  await assert.rejects(worker.initialize(), /model\.json: 404/);
  await assert.rejects(worker.predict(pixels(1)), /no pixels/);
  assert.equal(await worker.predict(pixels(2)), 2);
  await assert.rejects(worker.request('train'), /unknown request "train"/);
});

test('a worker whose scripts cannot load ends every waiting request with the reason', async () => {
  const worker = new DetectorWorker('./utils/missing-worker.js');
  const waiting = [worker.initialize(), worker.predict(pixels(1))];
  let prevented = false;
  worker.worker.onerror({ message: 'SyntaxError: x', preventDefault: () => { prevented = true; } });
  for (const request of waiting) await assert.rejects(request, /missing-worker\.js stopped: SyntaxError: x/);
  assert.ok(prevented);
});
