// Loading and warming up the face detector and the image feature model, and
// one prediction on a picture's pixels; runs in the face worker. Uses the
// globals `tf` and `blazeface`.
import { qnet } from '../model/qnet_model.js';
import { evaluateEngine } from './engine.js';
import {
  FACE_DETECTOR_URL, FEATURE_MODEL_URL, LIBRARY_FOLDER, MODEL_INPUT_SIZE,
} from './constants.js';
import { chooseBackend } from './backend.js';
import { faceToModelInput, findFace } from './data-converter.js';
import { warmUp } from './warm-up.js';

const APP_FOLDER = new URL('../', import.meta.url);
const inApp = (relative) => new URL(relative, APP_FOLDER).href;

// A blank frame through the detector and a blank face through the feature
// model and the engine: every operation a classification runs, while the
// page still shows its spinner.
function warmUpPass({ featureModel, detector }) {
  const frame = new ImageData(480, 360);
  const blankFace = { box: null, pixels: new ImageData(MODEL_INPUT_SIZE, MODEL_INPUT_SIZE) };
  return async () => {
    await detector.estimateFaces(frame, false);
    await facePrediction(featureModel, blankFace);
  };
}

export async function loadModels() {
  const backend = await chooseBackend(inApp(LIBRARY_FOLDER));
  const featureModel = await tf.loadLayersModel(inApp(FEATURE_MODEL_URL));
  const detector = await blazeface.load({ maxFaces: 1, modelUrl: inApp(FACE_DETECTOR_URL) });
  const models = { featureModel, detector };
  await warmUp(warmUpPass(models));
  return { models, backend };
}

async function facePrediction(featureModel, face) {
  const input = faceToModelInput(face.pixels);
  const features = featureModel.predict(input);
  const values = await features.data();
  input.dispose();
  features.dispose();
  return { ...face, outputs: evaluateEngine(qnet, values) };
}

// The face found in the pixels, its box and pixels, and the engine's outputs;
// null when there is no face.
export async function predictFace({ featureModel, detector }, pixels) {
  const face = await findFace(detector, pixels);
  return face && facePrediction(featureModel, face);
}
