// From a picture's pixels to the face pixels, and from the face pixels to the
// feature model's input. Uses the global `tf`.
import { MODEL_INPUT_SIZE } from './constants.js';
import './face-box.js';

const { roundFaceBox } = globalThis.faceBox;

// A face that reaches over the picture's edge is cut back to the picture;
// a box with nothing left inside the picture is no face.
export function clipBoxToPicture(box, width, height) {
  const left = Math.max(0, box.left);
  const top = Math.max(0, box.top);
  const right = Math.min(width, box.left + box.width);
  const bottom = Math.min(height, box.top + box.height);
  if (!(right > left && bottom > top)) return null;
  return {
    left, top, width: right - left, height: bottom - top,
  };
}

// The box's pixels, copied row by row (a worker has no canvas to cut with).
export function cropPixels(pixels, box) {
  const face = new ImageData(box.width, box.height);
  for (let row = 0; row < box.height; row += 1) {
    const start = ((box.top + row) * pixels.width + box.left) * 4;
    face.data.set(pixels.data.subarray(start, start + box.width * 4), row * box.width * 4);
  }
  return face;
}

// The first face the detector finds in the picture's pixels, or null.
export async function findFace(detector, pixels) {
  const faces = await detector.estimateFaces(pixels, false);
  if (faces.length === 0) return null;
  const box = clipBoxToPicture(roundFaceBox(faces[0]), pixels.width, pixels.height);
  if (box === null) return null;
  return { box, pixels: cropPixels(pixels, box) };
}

export function faceToModelInput(pixels) {
  return tf.tidy(() => tf.image
    .resizeBilinear(tf.browser.fromPixels(pixels), [MODEL_INPUT_SIZE, MODEL_INPUT_SIZE])
    .toFloat()
    .div(255)
    .expandDims(0));
}
