// Runs the headline models off the page's thread: the text network that turns
// a headline into 128 features, and the engine that scores them.
import { setBackend } from '@tensorflow/tfjs-core';
import '@tensorflow/tfjs-backend-cpu';
import { loadLayersModel } from '@tensorflow/tfjs-layers';
import { checkEngine } from './engine.js';
import { createTextClassifier, textResult } from './text-classifier.js';
import { HEADLINE_REMOVED } from './text.js';
import { serveRequests } from './worker-host.js';

let classify = null;
let classNames = null;

async function readJson(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.json();
}

serveRequests({
  async initialize({ featureModelUrl, modelInfoUrl, dictionaryUrl, engineUrl }) {
    await setBackend('cpu');
    const [featureModel, info, dictionary, { qnet }] = await Promise.all([
      loadLayersModel(featureModelUrl), readJson(modelInfoUrl), readJson(dictionaryUrl),
      import(/* @vite-ignore */ engineUrl)]);
    checkEngine(qnet, info.classes);
    classify = createTextClassifier({
      featureModel, engine: qnet, dictionary, sequenceLength: info.sequence_length, removed: HEADLINE_REMOVED,
    });
    // The first headline the user sends is then as quick as the later ones.
    classify(Object.keys(dictionary).slice(0, info.sequence_length).join(' '));
    classNames = info.classes;
    return { classNames };
  },
  // data: the headline's UTF-8 bytes; the answer is the result to show.
  async predict({ data }) {
    return textResult(classify(new TextDecoder().decode(data)), classNames);
  },
});
