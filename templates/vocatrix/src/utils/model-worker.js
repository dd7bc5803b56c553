// Runs the speech models off the page's thread: the speech network that turns
// a clip's spectrogram into 128 features (the speech embedding network, then
// the layers the build trained), and the engine that scores them. The network
// runs on TensorFlow.js's WebAssembly back end, which took a twentieth of the
// time of its JavaScript one; the WebAssembly files are built into the app,
// so that it works offline.
import * as tf from '@tensorflow/tfjs-core';
import { setWasmPaths } from '@tensorflow/tfjs-backend-wasm';
import { loadLayersModel } from '@tensorflow/tfjs-layers';
import plainWasm from '@tensorflow/tfjs-backend-wasm/dist/tfjs-backend-wasm.wasm?url';
import simdWasm from '@tensorflow/tfjs-backend-wasm/dist/tfjs-backend-wasm-simd.wasm?url';
import { convertAudioTensorToImage } from './data.js';
import { checkEngine, evaluateEngine } from './engine.js';
import { serveRequests } from './worker-host.js';

let featureModel = null;
let engine = null;

async function loadNetwork(featureModelUrl) {
  // No threads: they need a page isolated across origins, which the app is
  // not, so their build is never fetched; the back end wants a file for it
  // all the same.
  tf.env().set('WASM_HAS_MULTITHREAD_SUPPORT', false);
  setWasmPaths({
    'tfjs-backend-wasm.wasm': plainWasm,
    'tfjs-backend-wasm-simd.wasm': simdWasm,
    'tfjs-backend-wasm-threaded-simd.wasm': simdWasm,
  });
  if (!(await tf.setBackend('wasm'))) throw new Error('WebAssembly is not available to run the speech network');
  return loadLayersModel(featureModelUrl);
}

function features(samples) {
  return tf.tidy(() => featureModel.predict(convertAudioTensorToImage(samples)).dataSync());
}

serveRequests({
  // warmUpSamples: a clip run through both models once, so that the first
  // answer the user waits for is as quick as the later ones.
  async initialize({ featureModelUrl, engineUrl, classNames, warmUpSamples }) {
    // The engine's script (over a megabyte of numbers to parse) loads while
    // the back end starts and the network loads.
    const [network, { qnet }] = await Promise.all([loadNetwork(featureModelUrl), import(/* @vite-ignore */ engineUrl)]);
    featureModel = network;
    checkEngine(qnet, classNames);
    engine = qnet;
    evaluateEngine(engine, features(warmUpSamples));
    return {};
  },
  // data: the clip's samples.
  async predict({ data }) {
    return evaluateEngine(engine, features(data));
  },
});
