// Pictures in the image apps: a chosen file read and loaded, and a picture's
// pixels for a detector.

export function readAsDataURL(file) {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    reader.readAsDataURL(file);
  });
}

export function loadPicture(source) {
  return new Promise((resolve, reject) => {
    const picture = new Image();
    picture.onload = () => resolve(picture);
    picture.onerror = () => reject(new Error('the picture cannot be loaded'));
    picture.src = source;
  });
}

// Reads and loads the files chosen one after another into `image` and a
// picture; a file whose loading is overtaken by a later choice resolves to
// null, so that a slow earlier picture never replaces the one chosen after it.
export function latestPictureLoader(image) {
  let choice = 0;
  return async (file) => {
    choice += 1;
    const own = choice;
    const source = await readAsDataURL(file);
    if (own !== choice) return null;
    image.src = source;
    const picture = await loadPicture(source);
    return own === choice ? picture : null;
  };
}

export function pictureSize(picture) {
  return {
    width: picture.naturalWidth || picture.videoWidth || picture.width,
    height: picture.naturalHeight || picture.videoHeight || picture.height,
  };
}

// The pixels of the picture drawn at the top left of a width x height
// scratch canvas, by default at the picture's own size; they can be sent to a
// worker, which cannot read an image element.
export function picturePixels(picture, { width, height, canvasWidth, canvasHeight } = {}) {
  const size = pictureSize(picture);
  const drawWidth = width || size.width;
  const drawHeight = height || size.height;
  const scratch = document.createElement('canvas');
  scratch.width = canvasWidth || drawWidth;
  scratch.height = canvasHeight || drawHeight;
  const context = scratch.getContext('2d', { willReadFrequently: true });
  context.clearRect(0, 0, scratch.width, scratch.height);
  context.drawImage(picture, 0, 0, drawWidth, drawHeight);
  return context.getImageData(0, 0, Math.min(drawWidth, scratch.width), Math.min(drawHeight, scratch.height));
}
