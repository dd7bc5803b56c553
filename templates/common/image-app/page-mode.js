// The page of an image app: its elements by their ids, the switch between
// image mode and camera mode (the camera, what is shown, the mode button's
// label, the canvas border), and Start in camera mode, which starts and
// stops the periodic capture.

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
  };
}

export function showMode(page, cameraMode) {
  const shown = (visible) => (visible ? 'block' : 'none');
  page.canvas.style.border = cameraMode ? 'none' : '1px solid gray';
  page.typeButton.textContent = cameraMode ? 'Image' : 'Webcam';
  page.image.style.display = shown(!cameraMode);
  page.inputFile.style.display = shown(!cameraMode);
  page.video.style.display = shown(cameraMode);
}

export function stopCapture(page, capture) {
  capture.stop();
  page.startButton.textContent = 'Start';
}

export function toggleCapture(page, capture) {
  if (capture.running) {
    stopCapture(page, capture);
    return;
  }
  page.startButton.textContent = 'Stop';
  capture.start();
}

// Leaving camera mode stops the camera and the capture; a camera that cannot
// start is named on the console, and the mode is shown all the same.
export async function enterMode(page, { camera, capture }, cameraMode) {
  if (cameraMode) {
    await camera.start().catch((error) => console.log(`camera: ${error}`));
  } else {
    camera.stop();
    stopCapture(page, capture);
  }
  showMode(page, cameraMode);
}
