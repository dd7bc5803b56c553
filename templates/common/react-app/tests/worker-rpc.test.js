// Requests to a worker and their answers, with a message channel standing in
// for the worker.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createWorkerClient, serveRequests } from '../src/utils/worker-rpc.js';

function connectedPair() {
  const { port1, port2 } = new MessageChannel();
  port1.start();
  port2.start();
  return { page: port1, worker: port2, close: () => { port1.close(); port2.close(); } };
}

test('answers come back to their own calls, errors as rejections with the message', async () => {
  const { page, worker, close } = connectedPair();
  serveRequests(worker, {
    double: (value) => value * 2,
    slow: (value) => new Promise((resolve) => setTimeout(() => resolve(value), 20)),
    broken: () => { throw new Error('no model loaded'); },
  });
  const client = createWorkerClient(page);
  try {
    const [slow, fast] = await Promise.all([client.call('slow', 'first'), client.call('double', 21)]);
    assert.deepEqual([slow, fast], ['first', 42]);
    await assert.rejects(client.call('broken'), { message: 'no model loaded' });
    await assert.rejects(client.call('missing'), { message: 'unknown request missing' });
  } finally {
    close();
  }
});

test('a failing worker rejects every pending call instead of leaving it waiting', async () => {
  const worker = new EventTarget();
  worker.postMessage = () => {};
  const client = createWorkerClient(worker);
  const pending = [client.call('load'), client.call('predict')];
  const failure = new Event('error');
  failure.message = 'SyntaxError in model-worker.js';
  worker.dispatchEvent(failure);
  for (const call of pending) await assert.rejects(call, { message: 'SyntaxError in model-worker.js' });
});
