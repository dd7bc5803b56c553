// Runs the chat bot's models off the page's thread: the question classifier,
// and per topic the encoder, the decoder and the engine of its answers.
import { setBackend } from '@tensorflow/tfjs-core';
import '@tensorflow/tfjs-backend-cpu';
import { loadLayersModel } from '@tensorflow/tfjs-layers';
import { createAnswerer, createFeatureReader, replyTo } from './answer.js';
import { checkEngine } from './engine.js';
import { createTextClassifier } from './text-classifier.js';
import { CHAT_REMOVED } from './text.js';
import { serveRequests } from './worker-host.js';

let chatbot = null;

async function readJson(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.json();
}

// A topic name becomes one folder of model/chatbot, nothing outside it.
function topicFolder(modelUrl, name) {
  if (typeof name !== 'string' || name === '' || name === '.' || name === '..' || /[/\\?#%]/.test(name)) {
    throw new Error(`models.json: unusable topic name ${JSON.stringify(name)}`);
  }
  return new URL(`chatbot/${name}/`, modelUrl).href;
}

async function loadTopic(modelUrl, info, readFeatures) {
  const folder = topicFolder(modelUrl, info.name);
  const [engine, encoder, decoder] = await Promise.all([
    readJson(`${folder}qnet_model.json`), loadLayersModel(`${folder}encoder/model.json`),
    loadLayersModel(`${folder}decoder/model.json`)]);
  return [info.name, createAnswerer({ encoder, decoder, engine, info, readFeatures })];
}

serveRequests({
  // modelUrl: the address of the model folder, ending in "/".
  async initialize({ modelUrl }) {
    await setBackend('cpu');
    const classifierUrl = new URL('classification/', modelUrl).href;
    const [{ models }, featureModel, info, dictionary, { qnet }] = await Promise.all([
      readJson(new URL('models.json', modelUrl).href), loadLayersModel(`${classifierUrl}model.json`),
      readJson(`${classifierUrl}model_info.json`), readJson(`${classifierUrl}dictionary.json`),
      import(/* @vite-ignore */ `${classifierUrl}qnet_model.js`)]);
    checkEngine(qnet, info.classes);
    const sequenceLength = info.sequence_length;
    const classify = createTextClassifier({
      featureModel, engine: qnet, dictionary, sequenceLength, removed: CHAT_REMOVED,
    });
    // The answers' training questions are read by the classifier's network
    // as each topic loads, so that a question only needs its own features.
    const readFeatures = createFeatureReader({ featureModel, dictionary, sequenceLength });
    const answerers = Object.fromEntries(
      await Promise.all(models.map((topic) => loadTopic(modelUrl, topic, readFeatures))));
    chatbot = { classify, classNames: info.classes, answerers };
    // Every network answers once while the page still shows the loading
    // ring, so that the first question is answered as quickly as the later ones.
    for (const topic of models) answerers[topic.name](Object.keys(topic.dictionary).slice(0, 3).join(' '));
    replyTo(Object.keys(dictionary).slice(0, sequenceLength).join(' '), chatbot);
    return { classNames: info.classes };
  },
  // data: the question's UTF-8 bytes.
  async predict({ data }) {
    return replyTo(new TextDecoder().decode(data), chatbot);
  },
});
