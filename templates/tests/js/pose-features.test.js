// The pose templates' detections as kept and their feature vectors, on small
// hand-made detector results.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const {
  handsFromDetection, handFeatures, poseFromDetection, bodyFeatures, bodyBox, adjacentKeyPoints,
  convertRawResultToTrainData,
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
