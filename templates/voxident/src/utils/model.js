// The speaker app's engine: loaded into a worker, asked for one recording at a time.
import { readWavFile } from './audio.js';
import { address, readClassNames } from './model-info.js';
import { classificationResult } from './result-interpretation.js';
import { createWorkerClient } from './worker-rpc.js';

export async function loadModel() {
  const classNames = await readClassNames(address('./model/model_info.json'));
  const worker = createWorkerClient(new Worker(new URL('./model-worker.js', import.meta.url), { type: 'module' }));
  await worker.call('load', { engineUrl: address('./model/qnet_model.json'), classNames });
  return { classNames, worker };
}

export async function predictAudio(model, audioUrl) {
  const samples = await readWavFile(audioUrl);
  const outputs = await model.worker.call('predict', { samples }, [samples.buffer]);
  return classificationResult(outputs, model.classNames);
}
