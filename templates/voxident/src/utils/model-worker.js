// Runs the speaker engine off the page's thread: the voice profile of a
// clip, evaluated.
import { voiceProfile } from './data.js';
import { jsonEngine } from './json-engine.js';
import { serveRequests } from './worker-host.js';

let engine = null;
let score = null;

function evaluate(profile) {
  if (profile.length !== engine.NVARS) {
    throw new Error(`the engine model takes ${engine.NVARS} features, the app made ${profile.length}: build the project again`);
  }
  return score(profile);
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
    evaluate(voiceProfile(new Float32Array(0)));
    return {};
  },
  // data: the clip's samples.
  async predict({ data }) {
    return evaluate(voiceProfile(data));
  },
});
