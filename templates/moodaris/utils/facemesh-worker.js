// The emotion app's detector worker: the face mesh detector, the features
// and the engine run here, so that loading and predicting never hold up the
// page.
import '../lib/tf.min.js';
import '../lib/tf-backend-wasm.min.js';
import '../lib/face-landmarks-detection.min.js';
import './mesh-features.js';
import { qnet } from '../model/qnet_model.js';
import { loadModels, predictEmotion } from './model.js';
import { serveRequests } from './worker-host.js';

let models = null;

serveRequests({
  initialize: async ({ imageData }) => {
    const loaded = await loadModels(imageData);
    models = loaded.models;
    return { backend: loaded.backend, outputs: qnet.NCLASS, warmUpPrediction: loaded.warmUpPrediction };
  },
  predict: (pixels) => {
    if (!models) throw new Error('the models are not loaded');
    return predictEmotion(models, pixels);
  },
});
