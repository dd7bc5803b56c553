// The face box of the app: rounded by the one module the dataset generator
// cuts its crops with, cut back to the picture, and its pixels copied out.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const require = createRequire(import.meta.url);
const { roundFaceBox } = require('../utils/face-box.js');
const { cropArea } = require('../utils/data.js');
// The worker imports face-box.js as a plain script, which leaves it on the global object.
globalThis.faceBox = { roundFaceBox };
const { clipBoxToPicture, cropPixels } = await import('../utils/data-converter.js');

const BOXES = [
  { face: { topLeft: [10.4, 20.6], bottomRight: [110.4, 140.2] }, box: { left: 10, top: 21, width: 100, height: 120 } },
  { face: { topLeft: [0.5, 1.5], bottomRight: [2.9, 3.4] }, box: { left: 1, top: 2, width: 2, height: 2 } },
  { face: { topLeft: [-3.2, 5], bottomRight: [40, 45] }, box: { left: -3, top: 5, width: 43, height: 40 } },
  { face: { topLeft: [7.1, 7.1], bottomRight: [7.3, 7.4] }, box: { left: 7, top: 7, width: 0, height: 0 } },
];

test('a face box rounds to whole pixels, halves up, its size from the unrounded corners', () => {
  for (const { face, box } of BOXES) assert.deepEqual(roundFaceBox(face), box);
});

test('the generator crops the rounded box and refuses one outside the picture or with no pixels', () => {
  assert.deepEqual(cropArea(BOXES[0].face, 200, 200), BOXES[0].box);
  assert.throws(() => cropArea(BOXES[2].face, 200, 200), /starts outside the image at \(-3, 5\)/);
  assert.throws(() => cropArea(BOXES[3].face, 200, 200), /rounds to 0 x 0 pixels/);
  assert.throws(() => cropArea(BOXES[0].face, 100, 200), /reaches beyond the 100 x 200 image/);
});

test('the app cuts a face box back to the picture and drops an empty one', () => {
  const cases = [
    [{ left: 10, top: 20, width: 30, height: 40 }, { left: 10, top: 20, width: 30, height: 40 }],
    [{ left: -5, top: -5, width: 30, height: 40 }, { left: 0, top: 0, width: 25, height: 35 }],
    [{ left: 90, top: 50, width: 30, height: 40 }, { left: 90, top: 50, width: 10, height: 30 }],
    [{ left: 100, top: 10, width: 10, height: 10 }, null],
    [{ left: 10, top: 10, width: 0, height: 10 }, null],
    [{ left: -20, top: 10, width: 15, height: 10 }, null],
  ];
  for (const [box, clipped] of cases) {
    assert.deepEqual(clipBoxToPicture(box, 100, 80), clipped, JSON.stringify(box));
  }
});

test('the face pixels are the box\'s rows of the picture', () => {
  // Node has no ImageData; the worker's is a plain holder of the same shape.
  globalThis.ImageData = class {
    constructor(width, height) {
      Object.assign(this, { width, height, data: new Uint8ClampedArray(width * height * 4) });
    }
  };
  const picture = new ImageData(5, 4);
  picture.data.forEach((_, i) => { picture.data[i] = i % 256; });
  const face = cropPixels(picture, { left: 1, top: 2, width: 3, height: 2 });
  const pixel = (image, x, y) => Array.from(image.data.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 4));
  assert.deepEqual([face.width, face.height], [3, 2]);
  for (let y = 0; y < 2; y += 1) {
    for (let x = 0; x < 3; x += 1) assert.deepEqual(pixel(face, x, y), pixel(picture, x + 1, y + 2), `${x},${y}`);
  }
  delete globalThis.ImageData;
});
