// The face worker: detection, the image feature model and the engine run
// here, so that loading and predicting never hold up the page.
import '../lib/tf.min.js';
import '../lib/tf-backend-wasm.min.js';
import '../lib/blazeface.min.js';
import { qnet } from '../model/qnet_model.js';
import { loadModels, predictFace } from './model.js';
import { serveRequests } from './worker-host.js';

let models = null;

serveRequests({
  initialize: async () => {
    const loaded = await loadModels();
    models = loaded.models;
    return { backend: loaded.backend, outputs: qnet.NCLASS };
  },
  predict: (pixels) => {
    if (!models) throw new Error('the models are not loaded');
    return predictFace(models, pixels);
  },
});
