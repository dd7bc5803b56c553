// The headline app's models: loaded into a worker and warmed up there, asked
// for one headline at a time.
import { address, readClassNames } from './model-info.js';
import { classificationResult } from './result-interpretation.js';
import { createWorkerClient } from './worker-rpc.js';

export async function loadModel() {
  const classNames = await readClassNames(address('./model/model_info.json'));
  const worker = createWorkerClient(new Worker(new URL('./model-worker.js', import.meta.url), { type: 'module' }));
  await worker.call('load', {
    featureModelUrl: address('./model/model.json'),
    modelInfoUrl: address('./model/model_info.json'),
    dictionaryUrl: address('./model/dictionary.json'),
    engineUrl: address('./model/qnet_model.js'),
  });
  return { classNames, worker };
}

export async function predictText(model, text) {
  return classificationResult(await model.worker.call('predict', { text }), model.classNames);
}
