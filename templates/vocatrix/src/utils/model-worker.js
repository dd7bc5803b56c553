// Runs the speech models off the page's thread: the spectrogram network that
// turns a clip into 128 features, and the engine that scores them.
import * as tf from '@tensorflow/tfjs-core';
import '@tensorflow/tfjs-backend-cpu';
import { loadLayersModel } from '@tensorflow/tfjs-layers';
import { convertAudioTensorToImage } from './data.js';
import { checkEngine, evaluateEngine } from './engine.js';
import { serveRequests } from './worker-host.js';

let featureModel = null;
let engine = null;

function features(samples) {
  return tf.tidy(() => featureModel.predict(convertAudioTensorToImage(samples)).dataSync());
}

serveRequests({
  // warmUpSamples: a clip run through both models once, so that the first
  // answer the user waits for is as quick as the later ones.
  async initialize({ featureModelUrl, engineUrl, classNames, warmUpSamples }) {
    await tf.setBackend('cpu');
    featureModel = await loadLayersModel(featureModelUrl);
    const { qnet } = await import(/* @vite-ignore */ engineUrl);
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
