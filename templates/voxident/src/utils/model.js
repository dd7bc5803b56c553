// The speaker app's engine: loaded into a worker, asked for one recording at a time.
import { CLIP_SAMPLES, readWavFile, SAMPLE_RATE } from './audio.js';
import { address, readClassNames } from './model-info.js';
import { classificationResult } from './result-interpretation.js';
import { encodeWav } from './wav.js';
import { DetectorWorker } from './worker-client.js';
import workerUrl from './model-worker.js?worker&url';

export async function loadModel() {
  const worker = new DetectorWorker(workerUrl);
  const classNames = await readClassNames(address('./model/model_info.json'));
  await worker.initialize({ engineUrl: address('./model/qnet_model.json'), classNames });
  const model = { classNames, worker };
  // One second of silence through the whole path (decoding, the worker, the
  // engine), so that the first recording the user waits for is as quick as
  // the later ones.
  const silence = URL.createObjectURL(new Blob([encodeWav(new Float32Array(CLIP_SAMPLES), SAMPLE_RATE)], { type: 'audio/wav' }));
  try {
    await predictAudio(model, silence);
  } finally {
    URL.revokeObjectURL(silence);
  }
  return model;
}

export async function predictAudio(model, audioUrl) {
  const samples = await readWavFile(audioUrl);
  const outputs = await model.worker.predict({ data: samples });
  return classificationResult(outputs, model.classNames);
}
