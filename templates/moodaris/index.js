// Emotion classification page: a picture or the camera in, the detector
// worker's face mesh and engine outputs back, the mesh and the class drawn
// over the picture.
import {
  CLASS_MAP_URL, FRAME_HEIGHT, FRAME_WIDTH, MAX_PICTURE_SIDE, VIDEO_INFERENCE_INTERVAL, WARMUP_PICTURE_URL, WORKER_URL,
} from './utils/constants.js';
import {
  cameraPage, enterMode, setCanvasSize, startImagePage, toggleCapture,
} from './utils/page-mode.js';
import { checkEngine, loadClassNames } from './utils/engine.js';
import {
  latestPictureLoader, loadPicture, picturePixels, pictureSize,
} from './utils/picture.js';
import { interpretPercentages } from './utils/result-interpretation.js';
import { resultTexts, showResultList } from './utils/result-list.js';
import { clearCanvas, drawResult } from './utils/visualisation.js';
import { DetectorWorker } from './utils/worker-client.js';

const NO_FACE = 'no face found';

const page = cameraPage(captureFrame, VIDEO_INFERENCE_INTERVAL);
const { canvas, startButton, results } = page;
const loadChosenPicture = latestPictureLoader(page.image);

let classNames = [];
let worker = null;
let cameraMode = false;
// The chosen picture, once it has loaded, and its prediction, started at
// once: the user takes longer to press Start than the worker to answer.
let currentPicture = null;
let currentPrediction = null;

// The picture's pixels for the detector, at most MAX_PICTURE_SIDE long, in
// its own proportions as the dataset generator sees its pictures.
function detectorPixels(picture) {
  const { width, height } = pictureSize(picture);
  const factor = Math.min(1, MAX_PICTURE_SIDE / Math.max(width, height));
  return picturePixels(picture, { width: Math.round(width * factor), height: Math.round(height * factor) });
}

// The scale from the detector's pixels to the canvas.
const canvasScale = (pixels) => ({ x: FRAME_WIDTH / pixels.width, y: FRAME_HEIGHT / pixels.height });

// The worker's face mesh and engine outputs for a picture, with the scale
// from the detector's pixels to the canvas.
function predict(picture) {
  const pixels = detectorPixels(picture);
  const scale = canvasScale(pixels);
  const predicting = worker.predict(pixels).then((prediction) => ({ prediction, scale }));
  // A failure is reported when its result is shown, not when it comes.
  predicting.catch(() => {});
  return predicting;
}

// Draws a prediction; returns it, or null without a face.
async function show(predicting) {
  const { prediction, scale } = await predicting;
  if (!prediction) return null;
  const result = interpretPercentages(prediction.outputs, classNames);
  drawResult(canvas, result, prediction.face, scale);
  showResultList(results, resultTexts(result));
  return prediction;
}

// A file the browser cannot show never enables Start.
async function onFileChosen(file) {
  clearCanvas(canvas);
  showResultList(results, []);
  startButton.disabled = true;
  currentPicture = null;
  currentPrediction = null;
  const picture = await loadChosenPicture(file);
  if (!picture) return;
  currentPicture = picture;
  if (worker) currentPrediction = predict(picture);
  startButton.disabled = !worker;
}

async function captureFrame() {
  const picture = await page.camera.snap();
  // The snapshot is drawn onto the canvas; resizing clears it and its mirroring.
  setCanvasSize(page, FRAME_WIDTH, FRAME_HEIGHT);
  await show(predict(picture));
}

async function onStart() {
  if (!worker) return;
  if (cameraMode) {
    toggleCapture(page);
    return;
  }
  if (!currentPicture) return;
  setCanvasSize(page, FRAME_WIDTH, FRAME_HEIGHT);
  const prediction = await show(currentPrediction || predict(currentPicture));
  if (!prediction) showResultList(results, [NO_FACE]);
}

async function onTypeToggle() {
  clearCanvas(canvas);
  cameraMode = !cameraMode;
  await enterMode(page, cameraMode);
  startButton.disabled = !(worker && (cameraMode || currentPicture));
  setCanvasSize(page, FRAME_WIDTH, FRAME_HEIGHT);
}

async function load() {
  const warmUpPicture = await loadPicture(WARMUP_PICTURE_URL);
  const warmUpPixels = detectorPixels(warmUpPicture);
  const scale = canvasScale(warmUpPixels);
  // The worker loads its models while the page fetches the class map.
  const detector = new DetectorWorker(WORKER_URL);
  const initialized = detector.initialize({ imageData: warmUpPixels });
  classNames = await loadClassNames(CLASS_MAP_URL);
  const { outputs, warmUpPrediction } = await initialized;
  checkEngine({ NCLASS: outputs }, classNames);
  worker = detector;
  // The page's own share of a classification (the picture's pixels, the
  // mesh and the label's font) is warmed up on the worker's last warm-up
  // prediction, and its drawing cleared.
  await show(Promise.resolve({ prediction: warmUpPrediction, scale }));
  clearCanvas(canvas);
  showResultList(results, []);
  startButton.disabled = !(cameraMode || currentPicture);
}

startImagePage(page, {
  onFileChosen, onStart, onTypeToggle, load,
});
