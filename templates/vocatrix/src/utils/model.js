// The speech app's models: loaded into a worker, asked for one clip at a time.
import { heard, loudestSecond, readWavFile } from './audio.js';
import { address, readClassNames } from './model-info.js';
import { commandNames, commandResult } from './commands.js';
import { nothingFound } from './result-interpretation.js';
import { DetectorWorker } from './worker-client.js';
import workerUrl from './model-worker.js?worker&url';

export const NOTHING_HEARD = 'no command heard';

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
  // classNames: the commands the page shows; engineClassNames: all the engine's classes.
  return { classNames: commandNames(classNames), engineClassNames: classNames, worker };
}

// A clip longer than a second is classified by its loudest second, where the
// word is; silence and steady noise name no command.
export async function predictAudio(model, audioUrl) {
  const second = loudestSecond(await readWavFile(audioUrl));
  if (!heard(second)) return nothingFound(model.classNames, NOTHING_HEARD);
  const outputs = await model.worker.predict({ data: second });
  return commandResult(outputs, model.engineClassNames, NOTHING_HEARD);
}
