// The speaker app's engine: loaded into a worker, asked for one recording at a time.
import { CLIP_SAMPLES, heard, readWavFile, SAMPLE_RATE } from './audio.js';
import { address, readClassNames } from './model-info.js';
import { classificationResult, nothingFound } from './result-interpretation.js';
import { encodeWav } from './wav.js';
import { DetectorWorker } from './worker-client.js';
import workerUrl from './model-worker.js?worker&url';

export const NOTHING_HEARD = 'no speaker recognised';

export async function loadModel() {
  const worker = new DetectorWorker(workerUrl);
  const classNames = await readClassNames(address('./model/model_info.json'));
  await worker.initialize({ engineUrl: address('./model/qnet_model.json'), classNames });
  const model = { classNames, worker };
  // One second of a tone through the whole path (decoding, the worker, the
  // engine), so that the first recording the user waits for is as quick as
  // the later ones.
  const tone = Float32Array.from({ length: CLIP_SAMPLES }, (_, i) => 0.1 * Math.sin(i / 5) * (i < CLIP_SAMPLES / 2));
  const warmUp = URL.createObjectURL(new Blob([encodeWav(tone, SAMPLE_RATE)], { type: 'audio/wav' }));
  try {
    await predictAudio(model, warmUp);
  } finally {
    URL.revokeObjectURL(warmUp);
  }
  return model;
}

// Silence and steady noise name no speaker.
export async function predictAudio(model, audioUrl) {
  const samples = await readWavFile(audioUrl);
  if (!heard(samples)) return nothingFound(model.classNames, NOTHING_HEARD);
  const outputs = await model.worker.predict({ data: samples });
  return classificationResult(outputs, model.classNames, NOTHING_HEARD);
}
