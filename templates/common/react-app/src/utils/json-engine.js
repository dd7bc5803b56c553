// The data form of an engine model (qnet_model.json, read as JSON) as a
// function of one feature vector, evaluated on the engine's grid like the
// module form (evaluateEngine in engine.js).
import { onEngineGrid } from './engine.js';
import { QNetPredict } from './qnet_predict.js';

export function jsonEngine({ NCLASS, NVARS, LAYERS, NEURONS, PSTEP, data }) {
  return (inputs) => QNetPredict(onEngineGrid(inputs), NCLASS, NVARS, LAYERS, NEURONS, PSTEP, data);
}
