// The pose templates' detections as kept and their feature vectors, on small
// hand-made detector results.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const tf = require('@tensorflow/tfjs');
const {
  handsFromDetection, handFeatures, poseFromDetection, bodyFeatures, bodyBox, adjacentKeyPoints,
  convertRawResultToTrainData, placeHands, detectHands, uprightSquare, HAND_MARGIN, HAND_CROP_SCALES, HAND_CLOSER_SHARE,
  HAND_LANDMARK_SCORE, HAND_SURE_SCORE,
} = require('../../common/pose/pose-features');

// 21 landmarks: landmark i at (100 + 10 i, 50 + 5 i + 7 (i mod 3)), z = i.
function landmarks() {
  return Array.from({ length: 21 }, (_, i) => [100 + 10 * i, 50 + 5 * i + (i % 3) * 7, i]);
}

function hand(points, box) {
  const xs = points.map(([x]) => x);
  const ys = points.map(([, y]) => y);
  return {
    handInViewConfidence: 0.9,
    boundingBox: box || { topLeft: [Math.min(...xs), Math.min(...ys)], bottomRight: [Math.max(...xs), Math.max(...ys)] },
    landmarks: points,
  };
}

// MoveNet's result: 17 keypoints with snake_case names.
function moveNetPose(points, score = 0.8) {
  return [{ score, keypoints: points.map(([x, y], i) => ({ x, y, score: 0.5, name: `point_${i}` })) }];
}

function bodyPose(points, score = 0.8) {
  return poseFromDetection(moveNetPose(points, score));
}

test('the kept hand: the box of its 21 landmarks, the landmarks as found', () => {
  const points = landmarks();
  points[7] = [40, 300, 0.5];
  const [kept] = handsFromDetection({ hand: [{ score: 0.93, box: [0, 0, 1, 1], keypoints: points }] });
  assert.deepEqual(kept.boundingBox, { topLeft: [40, 50], bottomRight: [300, 300] });
  assert.deepEqual(kept.landmarks, points);
  assert.equal(kept.handInViewConfidence, 0.93);
});

test('the kept hands: none found, or results that are no hand, give an empty list', () => {
  assert.deepEqual(handsFromDetection({ hand: [] }), []);
  assert.deepEqual(handsFromDetection(undefined), []);
  assert.deepEqual(handsFromDetection({ hand: [{ keypoints: landmarks().slice(0, 20) }] }), []);
  const broken = landmarks();
  broken[3] = [NaN, 1, 0];
  assert.deepEqual(handsFromDetection({ hand: [{ keypoints: broken }] }), []);
});

// An upright hand: landmark 9 straight above landmark 0; landmark 20 the
// leftmost, 12 the topmost, 4 the rightmost, 0 the lowest.
function uprightHand() {
  const points = Array.from({ length: 21 }, (_, i) => [200 + (i % 5) * 4, 300 - 8 * i, 0]);
  points[0] = [210, 320, 0];
  points[9] = [210, 230, 0];
  points[12] = [212, 100, 0];
  points[4] = [290, 250, 0];
  points[20] = [150, 180, 0];
  return points;
}

// The points turned by `degrees` about (cx, cy).
function turned(points, degrees, [cx, cy] = [240, 180]) {
  const a = (degrees * Math.PI) / 180;
  return points.map(([x, y, z]) => [cx + Math.cos(a) * (x - cx) - Math.sin(a) * (y - cy),
    cy + Math.sin(a) * (x - cx) + Math.cos(a) * (y - cy), z]);
}

test('hand features: landmarks 1 to 20 of the upright hand relative to its box, whichever way it is held', () => {
  const features = handFeatures([hand(uprightHand())]);
  assert.equal(features.length, 40);
  // Box x 150 to 290, y 100 to 320.
  const at = (i) => features.slice(2 * (i - 1), 2 * i);
  assert.deepEqual(at(4), [1, 150 / 220]);
  assert.deepEqual(at(12), [62 / 140, 0]);
  assert.deepEqual(at(20), [0, 80 / 220]);
  assert.deepEqual(at(9), [60 / 140, 130 / 220]);
  // Held sideways, upside down or at a slant, about any point: the same features.
  for (const [degrees, centre] of [[90, [240, 180]], [180, [0, 0]], [-37, [400, 10]], [143, [210, 320]]]) {
    const other = handFeatures([hand(turned(uprightHand(), degrees, centre))]);
    other.forEach((value, i) => assert.ok(Math.abs(value - features[i]) < 1e-9, `${degrees} degrees, feature ${i}`));
  }
  // The box the detector's result gives (the drawing's) plays no part.
  assert.deepEqual(handFeatures([hand(uprightHand(), { topLeft: [0, 0], bottomRight: [5, 5] })]), features);
});

test('hand features: only the first hand counts; no hand or a flat box gives none', () => {
  const first = hand(landmarks());
  const second = hand(landmarks().map(([x, y]) => [400 - x, y, 0]));
  assert.deepEqual(handFeatures([first, second]), handFeatures([first]));
  assert.notDeepEqual(handFeatures([second]), handFeatures([first]));
  assert.equal(handFeatures([]), null);
  const flat = landmarks().map(([x]) => [x, 80, 0]);
  assert.equal(handFeatures([hand(flat)]), null);
});

test('placed hands: landmarks in the pixels of the picture that lay at (left, top), mirrored or not', () => {
  const points = landmarks();
  for (const [where, expected] of [
    [{ left: 0, top: 0 }, ([x, y, z]) => [x, y, z]],
    [{ left: 96, top: 72 }, ([x, y, z]) => [x - 96, y - 72, z]],
    [{ left: 96, top: 72, mirrorWidth: 480 }, ([x, y, z]) => [480 - (x - 96), y - 72, z]],
    [{ mirrorWidth: 480 }, ([x, y, z]) => [480 - x, y, z]],
  ]) {
    const [placed] = placeHands([hand(points)], where);
    assert.deepEqual(placed.landmarks, points.map(expected), JSON.stringify(where));
    // The box follows the landmarks: the features see the hand as found.
    const xs = placed.landmarks.map(([x]) => x);
    assert.deepEqual(placed.boundingBox.topLeft[0], Math.min(...xs));
    assert.deepEqual(placed.boundingBox.bottomRight[0], Math.max(...xs));
  }
});

// A stand-in for the hand detector: it finds the one bright pixel of the
// picture it is given as a "hand" of 21 landmarks running right and up from
// that pixel's centre, where finds(x, y, width) of the pixel's centre and
// the picture's width says so, and records the sizes of the pictures it saw.
function brightPixelDetector(finds = (x, y, width) => x < width / 2) {
  const seen = [];
  return {
    tf,
    seen,
    detect: async (picture) => {
      const [height, width] = picture.shape;
      seen.push([height, width]);
      const summed = picture.sum(2);
      const values = await summed.data();
      summed.dispose();
      const at = values.findIndex((value) => value > 0);
      const [x, y] = [(at % width) + 0.5, Math.floor(at / width) + 0.5];
      if (at < 0 || !finds(x, y, width)) return { hand: [] };
      return { hand: [{ score: 0.9, keypoints: Array.from({ length: 21 }, (_, i) => [x + i, y - i, 0]) }] };
    },
  };
}

// A 40 x 30 black picture with one white pixel at (x, y).
function pictureWithBrightPixel(x, y) {
  const data = new Int32Array(30 * 40 * 3);
  data.fill(255, (y * 40 + x) * 3, (y * 40 + x) * 3 + 3);
  return tf.tensor3d(data, [30, 40, 3], 'int32');
}

const FRAME = [30, 40];
const WITH_MARGIN = [30 + 2 * Math.round(30 * HAND_MARGIN), 40 + 2 * Math.round(40 * HAND_MARGIN)];
const TURNED = [40, 30];
// A closer look: two thirds of the frame's height and width, 20 x 27.
const PART = [Math.round(30 * HAND_CLOSER_SHARE), Math.round(40 * HAND_CLOSER_SHARE)];
const PARTS = [PART, PART, PART, PART];

test('hands detected in the frame, else within a margin, in the mirror image, closer or turned: landmarks in the frame', async () => {
  await tf.setBackend('cpu');
  assert.ok(HAND_MARGIN > 0);
  const tensors = tf.memory().numTensors;
  for (const [name, [x, y], finds, seen, step] of [
    ['in the frame', [5, 7], () => true, [FRAME], 1],
    ['within the margin', [33, 20], (px, py, width) => width > 40, [FRAME, WITH_MARGIN], 1],
    // The mirror image's landmarks run the other way once put back.
    ['in the mirror image', [33, 20], (px, py, width) => width === 40 && px < 20, [FRAME, WITH_MARGIN, FRAME], [-1, -1]],
    // Only the last corner's part (x 13 to 39, y 10 to 29) shows the pixel.
    ['closer, at the bottom right', [33, 20], (px, py, width) => width === PART[1] && px === 20.5 && py === 10.5,
      [FRAME, WITH_MARGIN, FRAME, ...PARTS], [1, -1]],
    ['closer, at the top left', [5, 7], (px, py, width) => width === PART[1],
      [FRAME, WITH_MARGIN, FRAME, PART], [1, -1]],
    // Turned anticlockwise, the pixel (33, 20) lies at (20, 6), clockwise at (9, 33); the
    // landmarks' steps (+1, -1) of the turned frame run (+1, +1) and (-1, -1) in the frame.
    ['turned anticlockwise', [33, 20], (px, py, width) => width === 30 && px > 15,
      [FRAME, WITH_MARGIN, FRAME, ...PARTS, TURNED], [1, 1]],
    ['turned clockwise', [33, 20], (px, py, width) => width === 30 && px < 15,
      [FRAME, WITH_MARGIN, FRAME, ...PARTS, TURNED, TURNED], [-1, -1]],
  ]) {
    const detector = brightPixelDetector(finds);
    const picture = pictureWithBrightPixel(x, y);
    const [found] = await detectHands(detector, picture, { again: false });
    const [dx, dy] = Array.isArray(step) ? step : [step, -1];
    assert.deepEqual(found.landmarks[0], [x + 0.5, y + 0.5, 0], name);
    assert.deepEqual(found.landmarks[1], [x + 0.5 + dx, y + 0.5 + dy, 0], name);
    assert.deepEqual(detector.seen, seen, name);
    picture.dispose();
  }
  // The canvases and mirror images are let go.
  assert.equal(tf.memory().numTensors, tensors);
});

test('hands detected: none anywhere gives none; the options leave out the margin, the mirror image, the closer looks and the turns', async () => {
  await tf.setBackend('cpu');
  const empty = tf.zeros([30, 40, 3], 'int32');
  const detector = brightPixelDetector();
  assert.deepEqual(await detectHands(detector, empty, { again: false }), []);
  assert.deepEqual(detector.seen, [FRAME, WITH_MARGIN, FRAME, ...PARTS, TURNED, TURNED]);
  const right = pictureWithBrightPixel(33, 20);
  const plain = brightPixelDetector(() => false);
  assert.deepEqual(await detectHands(plain, right, {
    margin: 0, mirror: false, closer: false, turns: false, again: false,
  }), []);
  assert.deepEqual(plain.seen, [FRAME]);
  tf.dispose([empty, right]);
});

test('the upright square: the hand upright in its middle, its side the scale times the longer side', () => {
  const size = 224;
  // The upright hand: landmark 9 straight above 0, so the square is not turned.
  const upright = uprightSquare(uprightHand(), size, 1.5);
  const [a0, a1, a2, b0, b1, b2] = upright.transform;
  assert.ok(Math.abs(a1) < 1e-12 && Math.abs(b0) < 1e-12 && Math.abs(a0 - b1) < 1e-12);
  // Box x 150 to 290, y 100 to 320: centre (220, 210), the longer side 220.
  assert.deepEqual(upright.toFrame([size / 2, size / 2]).map((v) => Math.round(v * 1e9) / 1e9), [220, 210]);
  assert.ok(Math.abs(a0 * size - 1.5 * 220) < 1e-9);
  const toSquare = ([x, y]) => [(x - a2) / a0, (y - b2) / b1];
  // Whichever way and wherever the hand is held, its landmarks sit at the same
  // places of its square.
  for (const [degrees, centre] of [[90, [240, 180]], [180, [0, 0]], [-37, [400, 10]], [143, [210, 320]]]) {
    const points = turned(uprightHand(), degrees, centre);
    const { toFrame } = uprightSquare(points, size, 1.5);
    uprightHand().forEach((point, i) => {
      const [x, y] = toFrame(toSquare(point));
      assert.ok(Math.hypot(x - points[i][0], y - points[i][1]) < 1e-9, `${degrees} degrees, landmark ${i}`);
    });
  }
});

test('the upright square of a picture: tf.image.transform with its numbers shows the frame point toFrame names', async () => {
  await tf.setBackend('cpu');
  const size = 32;
  const picture = pictureWithBrightPixel(22, 9);
  // A hand of some 14 x 22 pixels, turned, its box's middle at the pixel.
  const points = turned(uprightHand(), 120, [220, 210]).map(([x, y]) => [22 + (x - 220) / 10, 9 + (y - 210) / 10, 0]);
  const { transform, toFrame } = uprightSquare(points, size);
  const square = tf.image.transform(picture.toFloat().expandDims(0), tf.tensor2d([transform]), 'bilinear',
    'constant', 0, [size, size]);
  const values = await square.sum(3).data();
  const brightest = values.indexOf(Math.max(...values));
  const [x, y] = toFrame([brightest % size, Math.floor(brightest / size)]);
  assert.ok(Math.hypot(x - 22, y - 9) < 1, `(${x}, ${y})`);
  tf.dispose([picture, square]);
});

// The detector of brightPixelDetector with a landmark network that puts all
// 21 landmarks on the brightest pixel of its square, with the score `raw`
// (before the sigmoid).
function detectorLookingAgain(raw) {
  const detector = brightPixelDetector();
  const size = 16;
  detector.models = {
    models: {
      handskeleton: {
        inputs: [{ shape: [-1, size, size, 3] }],
        execute: (input) => tf.tidy(() => {
          const at = input.sum(3).reshape([-1]).argMax().dataSync()[0];
          const point = [at % size, Math.floor(at / size), 0];
          return [tf.tensor2d([[raw]]), tf.tensor2d([Array(21).fill(point).flat()])];
        }),
      },
    },
  };
  return detector;
}

test('a second look at the found hand: its landmarks, or no hand when its score is too low', async () => {
  await tf.setBackend('cpu');
  const tensors = tf.memory().numTensors;
  const picture = pictureWithBrightPixel(33, 20);
  const [closer] = await detectHands(detectorLookingAgain(3), picture);
  for (const [x, y] of closer.landmarks) assert.ok(Math.hypot(x - 33, y - 20) < 1, `(${x}, ${y})`);
  assert.deepEqual(await detectHands(detectorLookingAgain(-3), picture), []);
  picture.dispose();
  assert.equal(tf.memory().numTensors, tensors);
});

// A detector whose landmark network answers its looks in turn: look k
// scores raws[k] (before the sigmoid) and puts every landmark at the point
// (k + 1, k + 1) of its square; looks() says how many it took.
function detectorScoringLooks(raws) {
  const detector = brightPixelDetector();
  let look = 0;
  detector.models = {
    models: {
      handskeleton: {
        inputs: [{ shape: [-1, 16, 16, 3] }],
        execute: () => {
          const k = look;
          look += 1;
          return [tf.tensor2d([[raws[k]]]), tf.tensor2d([Array(21).fill([k + 1, k + 1, 0]).flat()])];
        },
      },
    },
  };
  detector.looks = () => look;
  return detector;
}

// The landmarks of detectorScoringLooks's look k at `hand`, at the scale of its turn.
function landmarksOfLook(hand, k) {
  const [x, y] = uprightSquare(hand.landmarks, 16, HAND_CROP_SCALES[k % HAND_CROP_SCALES.length]).toFrame([k + 1, k + 1]);
  return Array(21).fill([x, y, 0]);
}

test('the second look at every scale: the landmarks of the best scored look that reaches the score kept', async () => {
  await tf.setBackend('cpu');
  assert.ok(HAND_CROP_SCALES.length >= 2);
  // Raw scores (before the sigmoid) just above and below the score a hand needs.
  const [above, below] = [0.01, -0.01].map((d) => Math.log(HAND_LANDMARK_SCORE / (1 - HAND_LANDMARK_SCORE)) + d);
  const picture = pictureWithBrightPixel(5, 7);
  const [first] = await detectHands(brightPixelDetector(), picture, { again: false });
  const others = Array(HAND_CROP_SCALES.length - 2).fill(-9);
  const logit = (score) => Math.log(score / (1 - score));
  // Scores between the two: every scale is looked at.
  const [fair, good] = [0.6, 0.65].map(logit);
  assert.ok(HAND_LANDMARK_SCORE < 0.6 && HAND_SURE_SCORE > 0.65);
  for (const [name, raws, kept, looks] of [
    ['the second scale scores higher', [fair, good, ...others], 1, HAND_CROP_SCALES.length],
    ['the first scale scores higher', [good, fair, ...others], 0, HAND_CROP_SCALES.length],
    ['a tie keeps the first scale', [fair, fair, ...others], 0, HAND_CROP_SCALES.length],
    ['only the second reaches the score', [below, above, ...others], 1, HAND_CROP_SCALES.length],
    ['a sure first look ends the looks', [logit(HAND_SURE_SCORE) + 0.01, 9, ...others], 0, 1],
  ]) {
    const detector = detectorScoringLooks(raws);
    const [closer] = await detectHands(detector, picture);
    assert.deepEqual(closer.landmarks, landmarksOfLook(first, kept), name);
    assert.equal(closer.handInViewConfidence, first.handInViewConfidence, name);
    assert.equal(detector.looks(), looks, name);
  }
  picture.dispose();
});

test('a hand the second look does not keep: the next look that finds one is taken, else none', async () => {
  await tf.setBackend('cpu');
  const picture = pictureWithBrightPixel(5, 7);
  const [first] = await detectHands(brightPixelDetector(), picture, { again: false });
  const scales = HAND_CROP_SCALES.length;
  // The frame's hand scores below the score at every scale; the same hand,
  // found again within the margin, above it.
  const [closer] = await detectHands(detectorScoringLooks([...Array(scales).fill(-0.5), 2]), picture);
  assert.deepEqual(closer.landmarks, landmarksOfLook(first, scales));
  // Found in every look, kept in none.
  const detector = detectorScoringLooks([]);
  assert.deepEqual(await detectHands(detector, picture), []);
  assert.equal(detector.seen.length, 9);
  picture.dispose();
});

test('the kept pose: MoveNet keypoints named as body parts, positions { x, y }', () => {
  const points = Array.from({ length: 17 }, (_, i) => [i * 3, i * 4]);
  const pose = bodyPose(points, 0.42);
  assert.equal(pose.score, 0.42);
  assert.equal(pose.keypoints.length, 17);
  assert.deepEqual(pose.keypoints[0], { score: 0.5, part: 'nose', position: { x: 0, y: 0 } });
  assert.deepEqual(pose.keypoints[16], { score: 0.5, part: 'rightAnkle', position: { x: 48, y: 64 } });
  assert.deepEqual(poseFromDetection([]), { score: 0, keypoints: [] });
});

test('body features: keypoints 5 to 16 in the box of all 17; those defining the box give 0 and 1', () => {
  const points = Array.from({ length: 17 }, (_, i) => [200 + i, 100 + 2 * i]);
  // The nose widens the box to the left and up without being a feature.
  points[0] = [150, 60];
  // The left shoulder defines the box's right edge, the right ankle its bottom.
  points[5] = [260, 120];
  points[16] = [210, 300];
  const features = bodyFeatures(bodyPose(points));
  assert.equal(features.length, 24);
  assert.deepEqual(features.slice(0, 2), [1, 0.25]);
  assert.deepEqual(features.slice(22), [(210 - 150) / 110, 1]);
  assert.deepEqual(bodyBox(bodyPose(points).keypoints), {
    minX: 150, minY: 60, maxX: 260, maxY: 300,
  });
});

test('body features: a pose scoring 0, a flat box or missing keypoints give none', () => {
  const points = Array.from({ length: 17 }, (_, i) => [200 + i, 100 + 2 * i]);
  assert.equal(bodyFeatures(bodyPose(points, 0)), null);
  assert.equal(bodyFeatures(bodyPose(points.map(([x]) => [x, 100]))), null);
  assert.equal(bodyFeatures(poseFromDetection([])), null);
});

test('adjacent keypoints: the twelve limb and trunk lines, less those below the confidence asked', () => {
  const pose = bodyPose(Array.from({ length: 17 }, (_, i) => [i, i]));
  const pairs = adjacentKeyPoints(pose.keypoints, 0);
  assert.equal(pairs.length, 12);
  assert.ok(pairs.some(([a, b]) => a.part === 'leftShoulder' && b.part === 'rightShoulder'));
  pose.keypoints[9].score = 0.1; // left wrist
  assert.equal(adjacentKeyPoints(pose.keypoints, 0.3).length, 11);
});

test('rows from stored detections: no row without a detection, the class indices kept', () => {
  const handRows = convertRawResultToTrainData([[[], []], [[hand(landmarks())], []]], 'handpose');
  assert.equal(handRows.length, 1);
  assert.equal(handRows[0].length, 41);
  assert.equal(handRows[0][40], 1);

  const points = Array.from({ length: 17 }, (_, i) => [200 + i, 100 + 2 * i]);
  const bodyRows = convertRawResultToTrainData(
    [[bodyPose(points)], [bodyPose(points, 0)], [bodyPose(points), bodyPose(points)]], 'posenet',
  );
  assert.deepEqual(bodyRows.map((row) => [row.length, row[24]]), [[25, 0], [25, 2], [25, 2]]);
  assert.throws(() => convertRawResultToTrainData([], 'facemesh'), /unknown detector result type "facemesh"/);
});
