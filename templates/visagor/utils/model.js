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

const APP_FOLDER = new URL('../', import.meta.url);
const inApp = (relative) => new URL(relative, APP_FOLDER).href;

// The first prediction would otherwise pay for compiling and allocating
// every operation, and the browser optimises its WebAssembly code only once
// it has run a few times: passes over a blank frame and a blank face do it
// while the page still shows its spinner, until a pass is no longer clearly
// faster than the one before it (five at most).
const WARM_UP_PASSES = 5;

async function warmUp({ featureModel, detector }) {
  const frame = new ImageData(480, 360);
  const blankFace = { box: null, pixels: new ImageData(MODEL_INPUT_SIZE, MODEL_INPUT_SIZE) };
  let previous = Infinity;
  for (let pass = 0; pass < WARM_UP_PASSES; pass += 1) {
    const started = performance.now();
    await detector.estimateFaces(frame, false);
    await facePrediction(featureModel, blankFace);
    const time = performance.now() - started;
    if (time >= previous * 0.9) break;
    previous = time;
  }
}

export async function loadModels() {
  const backend = await chooseBackend(inApp(LIBRARY_FOLDER));
  const featureModel = await tf.loadLayersModel(inApp(FEATURE_MODEL_URL));
  const detector = await blazeface.load({ maxFaces: 1, modelUrl: inApp(FACE_DETECTOR_URL) });
  const models = { featureModel, detector };
  await warmUp(models);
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
