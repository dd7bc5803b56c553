// Runs the speaker engine off the page's thread: the spectrum of every second
// of a clip, evaluated and added up.
import { splitIntoChunks } from './audio.js';
import { convertAudioToSpectrum } from './data.js';
import { jsonEngine } from './json-engine.js';
import { serveRequests } from './worker-host.js';

let engine = null;
let score = null;

function evaluate(spectrum) {
  if (spectrum.length < engine.NVARS) {
    throw new Error(`the engine model takes ${engine.NVARS} features, the app made ${spectrum.length}`);
  }
  return score(spectrum);
}

serveRequests({
  async initialize({ engineUrl, classNames }) {
    const response = await fetch(engineUrl);
    if (!response.ok) throw new Error(`${engineUrl}: ${response.status} ${response.statusText}`);
    const model = await response.json();
    if (!Array.isArray(model.data) || model.NCLASS !== classNames.length) {
      throw new Error(`the engine model has ${model.NCLASS} outputs, the class map ${classNames.length} classes: build the project again`);
    }
    engine = model;
    score = jsonEngine(model);
    evaluate(convertAudioToSpectrum(new Float32Array(0)));
    return {};
  },
  // data: the clip's samples. The outputs of all one-second chunks, added
  // element by element.
  async predict({ data }) {
    const sums = new Array(engine.NCLASS).fill(0);
    for (const chunk of splitIntoChunks(data)) {
      evaluate(convertAudioToSpectrum(chunk)).forEach((value, index) => { sums[index] += value; });
    }
    return sums;
  },
});
