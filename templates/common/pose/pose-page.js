// The page of the hand and body pose apps: a picture or the camera in, the
// detector (in a worker, in the page in Firefox) and the engine, the class
// and the detection drawn over the picture. Each app names its detector,
// features, drawing and camera interval in startPosePage().
import { checkEngine, evaluateEngine, loadClassNames } from './engine.js';
import {
  cameraPage, enterMode, setCanvasSize, startImagePage, toggleCapture,
} from './page-mode.js';
import { latestPictureLoader, loadPicture, picturePixels } from './picture.js';
import { interpretRoundedIndex } from './result-interpretation.js';
import { warmUp } from './warm-up.js';
import { DetectorWorker } from './worker-client.js';
import './pose-features.js';

const { FRAME_WIDTH, FRAME_HEIGHT } = globalThis.poseFeatures;
const CLASS_MAP_URL = './model/model_info.json';
const ENGINE_URL = '../model/qnet_model.js';
const WARM_UP_PICTURE = './warmup.jpg';

// The green box with the class name at the top left of the canvas.
export function drawLabel(context, text, width) {
  context.font = '22px Arial';
  context.fillStyle = 'green';
  context.fillRect(0, 0, width, 30);
  context.fillStyle = 'white';
  context.fillText(text, 10, 22);
}

// The pixels a detector gets: the picture drawn at the top left of a
// 480 x 360 canvas at the size it is shown.
function framePixels(picture) {
  return picturePixels(picture, {
    width: picture.width, height: picture.height, canvasWidth: FRAME_WIDTH, canvasHeight: FRAME_HEIGHT,
  });
}

// Firefox runs the detector in the page; every other browser in a worker.
async function startDetector({ workerUrl, loadInPage }, warmUpPicture) {
  if (navigator.userAgent.includes('Firefox')) {
    const detector = await loadInPage();
    const pixels = framePixels(warmUpPicture);
    await warmUp(() => detector.detect(pixels));
    return detector;
  }
  const worker = new DetectorWorker(workerUrl);
  await worker.initialize({ imageData: framePixels(warmUpPicture) });
  return { detect: (pixels) => worker.predict(pixels) };
}

// app: { subject ("hand"), workerUrl, loadInPage() -> { detect(pixels) },
//   features(detection) -> values or null, draw(context, detection, result),
//   interval (ms between camera pictures) }
export function startPosePage(app) {
  const page = cameraPage(() => classifyCameraPicture(), app.interval);
  const { canvas, startButton, capture } = page;
  const loadChosenPicture = latestPictureLoader(page.image);
  const spinner = document.getElementById('spinner');
  // What the canvas shows, in words, for screen readers (and the tests).
  const resultText = document.getElementById('result');

  let classNames = [];
  let qnet = null;
  let detector = null;
  let cameraMode = false;
  let currentPicture = null;
  // The detection of the chosen picture, started as soon as it has loaded:
  // the user takes longer to press Start than the detector to answer.
  let currentDetection = null;

  const resetCanvas = () => setCanvasSize(page, FRAME_WIDTH, FRAME_HEIGHT);

  function setBusy(busy) {
    spinner.style.display = busy ? 'block' : 'none';
    startButton.disabled = busy;
  }

  function detect(picture) {
    const detecting = detector.detect(framePixels(picture));
    // A failure is reported when its result is shown, not when it comes.
    detecting.catch(() => {});
    return detecting;
  }

  // A picture's detection through the engine; returns what was drawn.
  async function show(detecting) {
    const started = performance.now();
    const detection = await detecting;
    const features = app.features(detection);
    resetCanvas();
    let text = `no ${app.subject} found`;
    if (features) {
      const result = interpretRoundedIndex(evaluateEngine(qnet, features), classNames);
      if (result) {
        app.draw(canvas.getContext('2d'), detection, result);
        text = result.objectClass;
      }
    }
    resultText.textContent = text;
    console.log(`classified in ${Math.round(performance.now() - started)} ms: ${text}`);
    return text;
  }

  async function onStart() {
    if (!detector) return;
    if (cameraMode) {
      toggleCapture(page);
      // Every press waits for the next result before Start works again.
      if (capture.running) startButton.disabled = true;
      return;
    }
    if (!currentPicture) return;
    setBusy(true);
    try {
      await show(currentDetection || detect(currentPicture));
    } finally {
      setBusy(false);
    }
  }

  async function classifyCameraPicture() {
    const picture = await page.camera.snap();
    picture.width = FRAME_WIDTH;
    picture.height = FRAME_HEIGHT;
    try {
      await show(detect(picture));
    } finally {
      if (capture.running) startButton.disabled = false;
    }
  }

  async function onFileChosen(file) {
    // A new choice replaces the previous picture at once, so that a file that
    // cannot be shown is never classified as the picture before it.
    currentPicture = null;
    currentDetection = null;
    startButton.disabled = true;
    resetCanvas();
    resultText.textContent = '';
    const picture = await loadChosenPicture(file);
    if (!picture) return;
    picture.width = FRAME_WIDTH;
    picture.height = FRAME_HEIGHT;
    currentPicture = picture;
    if (detector) {
      currentDetection = detect(picture);
      startButton.disabled = false;
    }
  }

  async function onTypeToggle() {
    resetCanvas();
    cameraMode = !cameraMode;
    await enterMode(page, cameraMode);
    startButton.disabled = !detector;
  }

  async function load() {
    // The detector loads while the page fetches the class map and the engine.
    const started = loadPicture(WARM_UP_PICTURE).then((picture) => startDetector(app, picture));
    classNames = await loadClassNames(CLASS_MAP_URL);
    ({ qnet } = await import(ENGINE_URL));
    checkEngine(qnet, classNames, { outputsPerClass: false });
    detector = await started;
    // Ready: with no picture chosen yet, Start does nothing.
    startButton.disabled = false;
  }

  // The service worker is registered on every address, this machine's
  // included, so that the app installs and starts offline wherever it is
  // served.
  return startImagePage(page, {
    onFileChosen, onStart, onTypeToggle, load,
  });
}
