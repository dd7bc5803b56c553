// Face classification page: a picture or the camera in, the face worker's
// detection and engine outputs back, the class drawn over the picture.
import {
  CAMERA_FRAME_WIDTH, CLASS_MAP_URL, FRAME_SIZE, VIDEO_INFERENCE_INTERVAL, WORKER_URL,
} from './utils/constants.js';
import {
  cameraPage, enterMode, setCanvasSize, startImagePage, toggleCapture,
} from './utils/page-mode.js';
import { checkEngine, loadClassNames } from './utils/engine.js';
import { latestPictureLoader, picturePixels, pictureSize } from './utils/picture.js';
import { interpretPercentages } from './utils/result-interpretation.js';
import { resultTexts, showResultList } from './utils/result-list.js';
import { clearCanvas, drawResult } from './utils/visualisation.js';
import { DetectorWorker } from './utils/worker-client.js';

const NO_FACE = 'no face found';

const page = cameraPage(captureFrame, VIDEO_INFERENCE_INTERVAL);
const {
  image, canvas, startButton, results,
} = page;
const loadChosenPicture = latestPictureLoader(image);

let classNames = [];
let worker = null;
let resolveReady;
const ready = new Promise((resolve) => { resolveReady = resolve; });
let cameraMode = false;
let pictureChosen = false;
// The prediction on the chosen picture, as a promise while it is computed.
let currentFace = Promise.resolve(null);

function showPrediction(face, pictureHeight) {
  const result = interpretPercentages(face.outputs, classNames);
  drawResult(canvas, result, face, FRAME_SIZE / pictureHeight);
  showResultList(results, resultTexts(result));
}

async function faceOfFile(file) {
  const picture = await loadChosenPicture(file);
  if (!picture) return null;
  const { width, height } = pictureSize(picture);
  const frameWidth = Math.round((width / height) * FRAME_SIZE);
  image.width = frameWidth;
  image.height = FRAME_SIZE;
  setCanvasSize(page, frameWidth, FRAME_SIZE);
  await ready;
  const face = await worker.predict(picturePixels(picture));
  return face && { ...face, pictureHeight: height };
}

function onFileChosen(file) {
  clearCanvas(canvas);
  showResultList(results, []);
  pictureChosen = true;
  // Start waits for the models: before, it could do nothing.
  startButton.disabled = !worker;
  // A new picture replaces the previous face at once, so that a picture that
  // fails to load or shows no face is never classified as the previous one.
  const face = faceOfFile(file);
  currentFace = face.catch(() => null);
  // The page names a picture that cannot be read.
  return face;
}

async function captureFrame() {
  const picture = await page.camera.snap();
  // The snapshot is drawn onto the canvas; resizing clears it and its mirroring.
  setCanvasSize(page, CAMERA_FRAME_WIDTH, FRAME_SIZE);
  const face = await worker.predict(picturePixels(picture));
  if (face) showPrediction(face, pictureSize(picture).height);
}

async function onStart() {
  if (!worker) return;
  if (cameraMode) {
    toggleCapture(page);
    return;
  }
  const face = await currentFace;
  if (face) showPrediction(face, face.pictureHeight);
  else showResultList(results, [NO_FACE]);
}

async function onTypeToggle() {
  clearCanvas(canvas);
  cameraMode = !cameraMode;
  await enterMode(page, cameraMode);
  startButton.disabled = !(worker && (cameraMode || pictureChosen));
  // The camera frame was 480 wide; the canvas covers the picture again.
  if (!cameraMode && image.width > 0) setCanvasSize(page, image.width, FRAME_SIZE);
}

async function load() {
  // The worker loads its models while the page fetches the class map.
  const detector = new DetectorWorker(WORKER_URL);
  const initialized = detector.initialize();
  classNames = await loadClassNames(CLASS_MAP_URL);
  const { backend, outputs } = await initialized;
  console.log(`TensorFlow.js back end: ${backend}`);
  checkEngine({ NCLASS: outputs }, classNames);
  worker = detector;
  resolveReady();
  startButton.disabled = !(cameraMode || pictureChosen);
}

startImagePage(page, {
  onFileChosen, onStart, onTypeToggle, load,
});
