// The chat bot's models: loaded into a worker and warmed up there; each
// question goes to it and comes back as { classificationResult, answer }.
import { address } from './model-info.js';
import { createWorkerClient } from './worker-rpc.js';

export async function loadModel() {
  const worker = createWorkerClient(new Worker(new URL('./model-worker.js', import.meta.url), { type: 'module' }));
  const classNames = await worker.call('load', { modelUrl: address('./model/') });
  return { classNames, worker };
}

export function predictText(model, text) {
  return model.worker.call('answer', { text });
}
