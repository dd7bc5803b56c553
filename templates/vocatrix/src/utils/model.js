// The speech app's models: loaded into a worker, asked for one clip at a time.
import { CLIP_SAMPLES, readWavFile } from './audio.js';
import { address, readClassNames } from './model-info.js';
import { classificationResult } from './result-interpretation.js';
import { DetectorWorker } from './worker-client.js';
import workerUrl from './model-worker.js?worker&url';

export const TOO_LONG = 'Duration of audio sample must be < 1 s!';

export async function loadModel() {
  // Started first: its script and libraries load while the page reads the rest.
  const worker = new DetectorWorker(workerUrl);
  const [classNames, warmUpSamples] = await Promise.all([readClassNames(address('./model/model_info.json')), readWavFile(address('./test.wav'))]);
  await worker.initialize({
    featureModelUrl: address('./model/model.json'),
    engineUrl: address('./model/qnet_model.js'),
    classNames,
    warmUpSamples,
  });
  return { classNames, worker };
}

export async function predictAudio(model, audioUrl) {
  const samples = await readWavFile(audioUrl);
  if (samples.length > CLIP_SAMPLES) throw new Error(TOO_LONG);
  const outputs = await model.worker.predict({ data: samples });
  return classificationResult(outputs, model.classNames);
}
