// The choice of the TensorFlow.js back end: WebGL only on a graphics
// processor, else WebAssembly, and the next one when a back end fails.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseBackend } from '../../common/image-app/backend.js';

// A stand-in `tf` whose back ends work as `working` says, and a canvas whose
// WebGL context (if any) names `renderer`.
function browser({ working, renderer = null, wasm = true }) {
  const tried = [];
  let wasmFolder = null;
  globalThis.tf = {
    setBackend: async (name) => {
      tried.push(name);
      if (working[name] === 'throws') throw new Error(`${name} failed to initialise`);
      return Boolean(working[name]);
    },
    ready: async () => {},
    wasm: wasm ? { setWasmPaths: (folder) => { wasmFolder = folder; } } : undefined,
  };
  const debugInfo = { UNMASKED_RENDERER_WEBGL: 'unmasked' };
  globalThis.OffscreenCanvas = class {
    getContext() {
      return renderer && { RENDERER: 'masked', getExtension: () => debugInfo, getParameter: () => renderer };
    }
  };
  return { tried, wasmFolder: () => wasmFolder };
}

test('the back end chosen, and the ones tried before it', async () => {
  const lines = [];
  const { log } = console;
  console.log = (line) => lines.push(line);
  const cases = [
    { working: { webgl: true, wasm: true }, renderer: 'ANGLE (NVIDIA GeForce)', chosen: 'webgl', tried: ['webgl'] },
    { working: { webgl: true, wasm: true }, renderer: 'ANGLE (Google, Vulkan (SwiftShader Device))', chosen: 'wasm', tried: ['wasm'] },
    { working: { webgl: true, wasm: true }, renderer: 'llvmpipe (LLVM 15.0.6, 256 bits)', chosen: 'wasm', tried: ['wasm'] },
    { working: { webgl: true, wasm: true }, renderer: null, chosen: 'wasm', tried: ['wasm'] },
    { working: { webgl: true, wasm: 'throws' }, renderer: null, chosen: 'webgl', tried: ['wasm', 'webgl'] },
    { working: { webgl: false, wasm: false, cpu: true }, renderer: 'ANGLE (AMD)', chosen: 'cpu', tried: ['webgl', 'wasm', 'cpu'] },
    { working: { webgl: true, cpu: true }, renderer: null, wasm: false, chosen: 'webgl', tried: ['webgl'] },
  ];
  try {
    for (const { working, renderer, wasm, chosen, tried } of cases) {
      const fake = browser({ working, renderer, wasm });
      assert.equal(await chooseBackend('http://127.0.0.1/lib/'), chosen, JSON.stringify({ working, renderer }));
      assert.deepEqual(fake.tried, tried, JSON.stringify({ working, renderer }));
      if (wasm !== false) assert.equal(fake.wasmFolder(), 'http://127.0.0.1/lib/');
    }
    assert.ok(lines.some((line) => /back end wasm is not available: wasm failed to initialise/.test(line)));
  } finally {
    console.log = log;
  }
});

test('a browser where no back end works cannot start, and says why', async () => {
  browser({ working: {}, renderer: null });
  await assert.rejects(chooseBackend('/lib/'), /no back end that works in this browser/);
  delete globalThis.tf;
  delete globalThis.OffscreenCanvas;
});
