// The headline app's models: loaded into a worker and warmed up there, asked
// for one headline at a time.
import { address } from './model-info.js';
import { DetectorWorker } from './worker-client.js';
import workerUrl from './model-worker.js?worker&url';

export async function loadModel() {
  const worker = new DetectorWorker(workerUrl);
  const { classNames } = await worker.initialize({
    featureModelUrl: address('./model/model.json'),
    modelInfoUrl: address('./model/model_info.json'),
    dictionaryUrl: address('./model/dictionary.json'),
    engineUrl: address('./model/qnet_model.js'),
  });
  return { classNames, worker };
}

export async function predictText(model, text) {
  // The worker takes its input as bytes that are handed over, not copied.
  return model.worker.predict({ data: new TextEncoder().encode(text) });
}
