// The chat bot's models: loaded into a worker and warmed up there; each
// question goes to it and comes back as { classificationResult, answer }.
import { address } from './model-info.js';
import { DetectorWorker } from './worker-client.js';
import workerUrl from './model-worker.js?worker&url';

export async function loadModel() {
  const worker = new DetectorWorker(workerUrl);
  const { classNames } = await worker.initialize({ modelUrl: address('./model/') });
  return { classNames, worker };
}

// The worker takes the question as bytes that are handed over, not copied.
export function predictText(model, text) {
  return model.worker.predict({ data: new TextEncoder().encode(text) });
}
