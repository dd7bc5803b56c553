// The page of an image app: its elements by their ids, the switch between
// image mode and camera mode (the camera, what is shown, the mode button's
// label, the canvas border), Start in camera mode, which starts and stops the
// periodic capture, and the wiring of the controls at start-up.
import { registerServiceWorker, startApp } from './app-start.js';
import { IntervalCapture, createCamera } from './camera.js';

export function pageElements() {
  const byId = (id) => document.getElementById(id);
  return {
    image: byId('image'),
    video: byId('webcam'),
    canvas: byId('canvas'),
    uploadFile: byId('upload-file'),
    inputFile: byId('input-file'),
    startButton: byId('start'),
    typeButton: byId('type'),
    results: byId('results'),
    pictureMessage: byId('picture-message'),
  };
}

// The page's elements with its camera and the capture that runs
// `captureFrame` every `interval` ms while started in camera mode.
export function cameraPage(captureFrame, interval) {
  const page = pageElements();
  return {
    ...page,
    camera: createCamera(page.video, page.canvas),
    capture: new IntervalCapture(captureFrame, interval),
  };
}

export function setCanvasSize(page, width, height) {
  page.canvas.width = width;
  page.canvas.height = height;
}

export function showMode(page, cameraMode) {
  const shown = (visible) => (visible ? 'block' : 'none');
  page.canvas.style.border = cameraMode ? 'none' : '1px solid gray';
  page.typeButton.textContent = cameraMode ? 'Image' : 'Webcam';
  page.image.style.display = shown(!cameraMode);
  page.inputFile.style.display = shown(!cameraMode);
  page.video.style.display = shown(cameraMode);
}

export function stopCapture(page) {
  page.capture.stop();
  page.startButton.textContent = 'Start';
}

export function toggleCapture(page) {
  if (page.capture.running) {
    stopCapture(page);
    return;
  }
  page.startButton.textContent = 'Stop';
  page.capture.start();
}

// Leaving camera mode stops the camera and the capture; a camera that cannot
// start is named on the console, and the mode is shown all the same.
export async function enterMode(page, cameraMode) {
  if (cameraMode) {
    await page.camera.start().catch((error) => console.log(`camera: ${error}`));
  } else {
    page.camera.stop();
    stopCapture(page);
  }
  showMode(page, cameraMode);
}

// Wires the controls and starts the app: no file chosen and Start disabled
// while `load` runs under the spinner. The spinner also waits for the offline
// cache, so that its installation never competes with the first
// classification. A handler's failure is named on the console.
export function startImagePage(page, {
  onFileChosen, onStart, onTypeToggle, load, serviceWorker = {},
}) {
  const report = (prefix) => (error) => console.log(`${prefix}${error.message}`);
  // A chosen file that cannot be used is named on the page, where the user
  // looks, until the next choice.
  const tellUser = (text) => { page.pictureMessage.textContent = text; };
  page.uploadFile.value = '';
  page.startButton.disabled = true;
  page.uploadFile.addEventListener('change', () => {
    const [file] = page.uploadFile.files;
    if (!file) return;
    tellUser('');
    Promise.resolve(onFileChosen(file)).catch((error) => {
      report(`${file.name}: `)(error);
      tellUser(`${file.name}: ${error.message}`);
    });
  });
  page.startButton.addEventListener('click', () => Promise.resolve(onStart()).catch(report('')));
  page.typeButton.addEventListener('click', () => Promise.resolve(onTypeToggle()).catch(report('')));
  const offlineCache = registerServiceWorker('./sw.js', serviceWorker);
  return startApp(() => Promise.all([load(), offlineCache]));
}
