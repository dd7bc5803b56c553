// The image apps' service worker (common/image-app/offline-cache.js) run in
// Node with the browser's cache and network stood in for: what it answers
// from its cache and from the server, and the headers that isolate the page.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const { test } = require('node:test');

const SOURCE = fs.readFileSync(path.join(__dirname, '..', '..', 'common', 'image-app', 'offline-cache.js'), 'utf8');
const ISOLATION = {
  'cross-origin-opener-policy': 'same-origin',
  'cross-origin-embedder-policy': 'require-corp',
  'cross-origin-resource-policy': 'same-origin',
};

// A response as the browser gives it, with the type Node's own never has.
function typed(response, type) {
  Object.defineProperty(response, 'type', { value: type });
  return response;
}

// A worker with `cached` (address to Response) in its cache and `network`
// (address to a function giving a Response) behind it; fetchAnswer(address)
// resolves to what it answers a GET of the address.
function startWorker({ cached = {}, network = {} } = {}) {
  const listeners = {};
  const context = {
    Headers, Response, Request, URL, Promise, Object,
    caches: {
      match: async (request) => (cached[request.url] ? cached[request.url].clone() : undefined),
      has: async () => true,
      open: async () => ({ put: async () => {} }),
    },
    fetch: async (request) => {
      if (!network[request.url]) throw new TypeError('Failed to fetch');
      return network[request.url]();
    },
  };
  context.self = { addEventListener: (type, listener) => { listeners[type] = listener; } };
  vm.runInNewContext(`${SOURCE}\nserveOffline('app-v1', ['./', 'index.html'], 'abc');`, context);
  return {
    fetchAnswer: (url) => new Promise((resolve, reject) => {
      listeners.fetch({ request: new Request(url), respondWith: (answer) => Promise.resolve(answer).then(resolve, reject) });
    }),
  };
}

const headersOf = (response) => Object.fromEntries(response.headers.entries());
const APP = 'http://127.0.0.1:8080/';

test('answers from the cache and from the server come isolated across origins, their own headers and bytes kept',
  async () => {
    const worker = startWorker({
      cached: { [`${APP}index.html`]: new Response('<h1>app</h1>', { headers: { 'Content-Type': 'text/html' } }) },
      network: {
        [`${APP}lib/backend.wasm`]: () => typed(new Response('wasm', {
          headers: { 'Content-Type': 'application/wasm', 'Cross-Origin-Embedder-Policy': 'unsafe-none' },
        }), 'basic'),
        [`${APP}sound.wav`]: () => typed(new Response('av', {
          status: 206, statusText: 'Partial Content', headers: { 'Content-Range': 'bytes 0-1/9' },
        }), 'basic'),
        [`${APP}gone.js`]: () => typed(new Response('not here', { status: 404 }), 'basic'),
      },
    });
    const cases = [
      { file: 'index.html', status: 200, body: '<h1>app</h1>', header: ['content-type', 'text/html'] },
      { file: 'lib/backend.wasm', status: 200, body: 'wasm', header: ['content-type', 'application/wasm'] },
      { file: 'sound.wav', status: 206, body: 'av', header: ['content-range', 'bytes 0-1/9'] },
      { file: 'gone.js', status: 404, body: 'not here' },
    ];
    for (const { file, status, body, header } of cases) {
      const answer = await worker.fetchAnswer(`${APP}${file}`);
      assert.equal(answer.status, status, file);
      assert.equal(await answer.text(), body, file);
      const headers = headersOf(answer);
      for (const [name, value] of Object.entries(ISOLATION)) assert.equal(headers[name], value, `${file}: ${name}`);
      if (header) assert.equal(headers[header[0]], header[1], file);
    }
  });

test('an answer that cannot be read is passed on as it came, and a failed fetch stays a failure', async () => {
  const redirect = typed(new Response(null, { status: 200 }), 'opaqueredirect');
  const worker = startWorker({ network: { [`${APP}old/`]: () => redirect } });
  assert.equal(await worker.fetchAnswer(`${APP}old/`), redirect);
  await assert.rejects(worker.fetchAnswer(`${APP}missing.js`), /Failed to fetch/);
});
