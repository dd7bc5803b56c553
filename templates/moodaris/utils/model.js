// Loading and warming up the face mesh detector, and one prediction on a
// picture's pixels: the first face's box and mesh and the engine's outputs
// for its features. Runs in the detector worker; uses the globals `tf`,
// `faceLandmarksDetection` and `meshFeatures`.
import { qnet } from '../model/qnet_model.js';
import { chooseBackend } from './backend.js';
import {
  ANNOTATIONS_URL, FACE_DETECTOR_URL, LANDMARK_MODEL_URL, LIBRARY_FOLDER,
} from './constants.js';
import { evaluateEngine } from './engine.js';
import { warmUp } from './warm-up.js';

const APP_FOLDER = new URL('../', import.meta.url);
const inApp = (relative) => new URL(relative, APP_FOLDER).href;

async function loadIncludedPoints() {
  const url = inApp(ANNOTATIONS_URL);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${ANNOTATIONS_URL}: ${response.status} ${response.statusText}`);
  return meshFeatures.includedPoints(await response.json());
}

// The face, null when the detector finds none; detected as the dataset
// generator detects, so that the app sees the features the model learnt.
export async function predictEmotion({ detector, points }, pixels) {
  const [faces] = await meshFeatures.detectSettled(detector, pixels);
  if (faces.length === 0) return null;
  const [face] = faces;
  const features = meshFeatures.faceFeatures(face, points);
  if (features === null) return null;
  return { face, outputs: evaluateEngine(qnet, features) };
}

// warmUpPixels: a picture with a face, so that the warm-up runs the
// detector, the mesh model and the engine alike. Returns the models, the
// back end and the warm-up's last prediction, which the page draws to warm
// up its own share instead of asking for one more.
export async function loadModels(warmUpPixels) {
  const backend = await chooseBackend(inApp(LIBRARY_FOLDER));
  const detector = await faceLandmarksDetection.createDetector(
    faceLandmarksDetection.SupportedModels.MediaPipeFaceMesh, {
      runtime: 'tfjs',
      maxFaces: 1,
      refineLandmarks: false,
      detectorModelUrl: inApp(FACE_DETECTOR_URL),
      landmarkModelUrl: inApp(LANDMARK_MODEL_URL),
    },
  );
  const models = { detector, points: await loadIncludedPoints() };
  let warmUpPrediction = null;
  await warmUp(async () => { warmUpPrediction = await predictEmotion(models, warmUpPixels); });
  return { models, backend, warmUpPrediction };
}
