// The page of an image app: its elements by their ids, and what image mode
// and camera mode show (the picture with its file input, or the camera
// video), with the mode button's label and the canvas border.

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
