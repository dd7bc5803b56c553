// Mirror invariance of the emotion features: the mirror point of every mesh
// point, and that a face and its mirror image give the same features and
// feature rows (the app's worker and the dataset generator share this code).
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const {
  MIRRORS, includedPoints, faceFeatures,
} = require('../utils/mesh-features');
const { convertRawResultToTrainData } = require('../utils/data');

const TEMPLATE = path.resolve(__dirname, '..');
const ANNOTATIONS = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'utils', 'annotations.json'), 'utf8'));
// Faces the template's detector found in pictures (some entries are empty).
const DETECTED = JSON.parse(fs.readFileSync(path.join(__dirname, 'fixtures', 'facemesh_predictions.json'), 'utf8'))
  .flat().filter((faces) => faces.length > 0).map(([face]) => face);

// The face mirrored about the vertical line at x = axis: each point takes its
// mirror point's place, and the box flips too.
function mirrored(face, axis) {
  const flip = (x) => axis - x;
  const [x1, y1] = face.boundingBox.topLeft;
  const [x2, y2] = face.boundingBox.bottomRight;
  return {
    boundingBox: { topLeft: [flip(x2), y1], bottomRight: [flip(x1), y2] },
    scaledMesh: face.scaledMesh.map((_, index) => {
      const [x, y, z] = face.scaledMesh[MIRRORS[index]];
      return [flip(x), y, z];
    }),
  };
}

test('mirror points: a pairing of the 468 points that swaps every right annotation group with its left one', () => {
  assert.equal(MIRRORS.length, 468);
  MIRRORS.forEach((mirror, index) => assert.equal(MIRRORS[mirror], index, `point ${index}`));
  const groups = ANNOTATIONS.MESH_ANNOTATIONS;
  const pairs = Object.keys(groups).filter((name) => name.startsWith('right') && !name.endsWith('Iris'));
  assert.equal(pairs.length, 11);
  for (const right of pairs) {
    const left = `left${right.slice('right'.length)}`;
    assert.deepEqual(groups[right].map((index) => MIRRORS[index]), groups[left], right);
  }
  assert.deepEqual(groups.noseRightCorner.map((index) => MIRRORS[index]), groups.noseLeftCorner);
  // The lips, listed from one mouth corner to the other, and the outline,
  // round from the forehead's middle, are their own mirror images.
  for (const name of ['lipsUpperOuter', 'lipsUpperInner', 'lipsLowerInner']) {
    assert.deepEqual(groups[name].map((index) => MIRRORS[index]), [...groups[name]].reverse(), name);
  }
  const outline = groups.silhouette;
  assert.deepEqual(outline.map((index) => MIRRORS[index]), [outline[0], ...outline.slice(1).reverse()]);
  for (const middle of [...groups.noseTip, ...groups.midwayBetweenEyes, 0, 13, 14, 17]) {
    assert.equal(MIRRORS[middle], middle, `point ${middle}`);
  }
});

// Each detected face reflected about the line through its middle-line
// points: every point lands as near its mirror point as to any point, give
// or take what the head's turn shifts (up to 0.03 face widths); a wrong
// pairing puts it beside another point, 0.045 face widths away and more.
test('mirror points: detected faces reflected land each point near its mirror point', () => {
  assert.ok(DETECTED.length >= 3);
  const middle = MIRRORS.flatMap((mirror, index) => (mirror === index ? [index] : []));
  assert.equal(middle.length, 28);
  for (const face of DETECTED) {
    const points = face.scaledMesh.map(([x, y]) => [x, y]);
    const width = face.boundingBox.bottomRight[0] - face.boundingBox.topLeft[0];
    // The middle line: through the middle points' centre, along their main direction.
    const centre = [0, 1].map((axis) => middle.reduce((sum, index) => sum + points[index][axis], 0) / middle.length);
    let [sxx, sxy, syy] = [0, 0, 0];
    for (const index of middle) {
      const [dx, dy] = [points[index][0] - centre[0], points[index][1] - centre[1]];
      sxx += dx * dx; sxy += dx * dy; syy += dy * dy;
    }
    const angle = 0.5 * Math.atan2(2 * sxy, sxx - syy);
    const along = [Math.cos(angle), Math.sin(angle)];
    const reflect = ([x, y]) => {
      const [dx, dy] = [x - centre[0], y - centre[1]];
      const t = dx * along[0] + dy * along[1];
      return [centre[0] + 2 * t * along[0] - dx, centre[1] + 2 * t * along[1] - dy];
    };
    points.forEach((point, index) => {
      const [x, y] = reflect(point);
      const off = ([px, py]) => Math.hypot(x - px, y - py);
      const distance = off(points[MIRRORS[index]]);
      const nearest = Math.min(...points.map(off));
      assert.ok(distance - nearest < 0.03 * width, `point ${index}: ${(distance / width).toFixed(3)} face widths `
        + `from its mirror point, ${(nearest / width).toFixed(3)} from the nearest point`);
    });
  }
});

test('features: a face and its mirror image give the same features', () => {
  const points = includedPoints(ANNOTATIONS);
  for (const face of DETECTED) {
    const features = faceFeatures(face, points);
    // Mirrored about x = 0 every sum is the same, so the features are too, bit for bit.
    assert.deepEqual(faceFeatures(mirrored(face, 0), points), features);
    // Mirrored in a picture 640 wide they differ by rounding at most.
    faceFeatures(mirrored(face, 640), points).forEach((value, index) => {
      assert.ok(Math.abs(value - features[index]) < 1e-12, `feature ${index}: ${value} and ${features[index]}`);
    });
    // Without the averaging the mirror image's features would differ.
    const own = face.scaledMesh.map(([x]) => x);
    assert.ok(points.some((index) => Math.abs(own[index] - own[MIRRORS[index]]) > 1), 'the face is not its own mirror');
  }
});

test('feature rows: a face and its mirror image make the same row, under the same label', () => {
  const [face] = DETECTED;
  const rows = convertRawResultToTrainData([[[face], [mirrored(face, 0)]], [[mirrored(face, 0)]]], ANNOTATIONS);
  assert.equal(rows.length, 3);
  assert.deepEqual(rows[1], rows[0]);
  assert.deepEqual(rows[2].slice(0, 326), rows[0].slice(0, 326));
  assert.deepEqual(rows[2].slice(326), [0, 100]);
});
