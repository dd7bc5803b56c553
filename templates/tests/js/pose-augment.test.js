// The augmented copies of hand and body detections that the pose generator
// trains on: mirror images (body sides swapped), turns, stretches, jitter.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const {
  LIMITS, COPIES, transformPoints, mirrorHands, mirrorPose, transformPose, augmentDetection,
} = require('../../common/pose/pose-augment');
const {
  FRAME_WIDTH, BODY_PARTS, handFromLandmarks, handFeatures, bodyFeatures,
} = require('../../common/pose/pose-features');

// 21 landmarks of an uneven hand, so that a mirror or a turn shows.
const HAND = [handFromLandmarks(Array.from({ length: 21 }, (_, i) => [100 + 7 * i + (i % 3) * 11, 60 + 9 * i - (i % 4) * 13, i / 10]), 0.9)];

// 17 keypoints; the left side (odd index from 5) lower and further right than the right side.
function pose(score = 0.8) {
  return {
    score,
    keypoints: BODY_PARTS.map((part, i) => ({
      score: 0.5 + i / 100, part, position: { x: 200 + (part.startsWith('left') ? 40 : -30) + i, y: 40 + 12 * i },
    })),
  };
}

const close = (actual, expected, message) => {
  assert.equal(actual.length, expected.length, message);
  actual.forEach((value, i) => assert.ok(Math.abs(value - expected[i]) < 1e-9, `${message}: ${i}: ${value} != ${expected[i]}`));
};

test('points turned, stretched and moved about the centre of their box', () => {
  // Box of the three points: x 0 to 4, y 0 to 2, centre (2, 1), width 4, height 2.
  const points = [[0, 0, 7], [4, 0, 8], [2, 2, 9]];
  const cases = [
    ['nothing', {}, [[0, 0, 7], [4, 0, 8], [2, 2, 9]]],
    ['a quarter turn', { angle: 90 }, [[3, -1, 7], [3, 3, 8], [1, 1, 9]]],
    ['twice as wide', { sx: 2 }, [[-2, 0, 7], [6, 0, 8], [2, 2, 9]]],
    ['half as high', { sy: 0.5 }, [[0, 0.5, 7], [4, 0.5, 8], [2, 1.5, 9]]],
    ['jitter in box units', { offsets: [[0.25, 0], [0, -0.5]] }, [[1, 0, 7], [4, -1, 8], [2, 2, 9]]],
  ];
  for (const [name, transform, expected] of cases) {
    transformPoints(points, transform).forEach((point, i) => close(point, expected[i], `${name}, point ${i}`));
  }
});

test('a mirrored hand: x from the other side of the frame, features x -> 1 - x, twice the hand again', () => {
  const [mirrored] = mirrorHands(HAND);
  mirrored.landmarks.forEach(([x, y, z], i) => {
    assert.deepEqual([x, y, z], [FRAME_WIDTH - HAND[0].landmarks[i][0], HAND[0].landmarks[i][1], HAND[0].landmarks[i][2]]);
  });
  const features = handFeatures(HAND);
  close(handFeatures([mirrored]), features.map((value, i) => (i % 2 === 0 ? 1 - value : value)), 'mirrored features');
  assert.deepEqual(mirrorHands(mirrorHands(HAND)), HAND);
  assert.deepEqual(mirrorHands([]), []);
});

test('a mirrored body: each keypoint in the mirrored place of its counterpart, left and right swapped', () => {
  const original = pose();
  const mirrored = mirrorPose(original);
  const at = (p, part) => p.keypoints[BODY_PARTS.indexOf(part)];
  const cases = [
    ['nose', 'nose'], ['leftEye', 'rightEye'], ['rightEar', 'leftEar'], ['leftShoulder', 'rightShoulder'],
    ['leftWrist', 'rightWrist'], ['rightHip', 'leftHip'], ['leftAnkle', 'rightAnkle'],
  ];
  for (const [part, counterpart] of cases) {
    const { position, score } = at(original, counterpart);
    assert.deepEqual(at(mirrored, part), { score, part, position: { x: FRAME_WIDTH - position.x, y: position.y } }, part);
  }
  assert.deepEqual(mirrored.keypoints.map(({ part }) => part), BODY_PARTS);
  assert.deepEqual(mirrorPose(mirrored), original);
  // The features: the left shoulder's now lies where the right one's did, mirrored within the box.
  const features = bodyFeatures(original);
  const swapped = bodyFeatures(mirrored);
  for (let k = 0; k < 12; k += 1) {
    const counterpart = k % 2 === 0 ? k + 1 : k - 1;
    close([swapped[2 * k], swapped[2 * k + 1]], [1 - features[2 * counterpart], features[2 * counterpart + 1]], `keypoint ${k + 5}`);
  }
  const empty = { score: 0, keypoints: [] };
  assert.deepEqual(mirrorPose(empty), empty);
});

test('a body moved beyond the picture keeps its keypoints inside it', () => {
  const moved = transformPose(pose(), { sx: 4, sy: 4 });
  for (const { position: { x, y } } of moved.keypoints) assert.ok(x >= 0 && x <= FRAME_WIDTH && y >= 0 && y <= 360);
});

// random() giving always the same number: 0.5 is the middle of every range.
const constant = (value) => () => value;

for (const [kind, entry, features] of [['handpose', HAND, handFeatures], ['posenet', pose(), bodyFeatures]]) {
  test(`${kind}: the detection, its mirror image and ${COPIES} random copies of each`, () => {
    const mirror = kind === 'handpose' ? mirrorHands(entry) : mirrorPose(entry);
    // With every random number in the middle of its range, each copy is its side unchanged.
    const still = augmentDetection(entry, kind, constant(0.5));
    assert.equal(still.length, 2 * (COPIES + 1));
    still.slice(0, COPIES + 1).forEach((copy) => close(features(copy), features(entry), 'picture side'));
    still.slice(COPIES + 1).forEach((copy) => close(features(copy), features(mirror), 'mirror side'));
    // At the top of every range: the largest turn and stretch, the largest jitter, the same in every copy.
    const points = kind === 'handpose' ? entry[0].landmarks : entry.keypoints.map(({ position: { x, y } }) => [x, y]);
    const stretch = 1 + LIMITS.stretch / 2;
    const expected = transformPoints(points, {
      angle: LIMITS.angle, sx: stretch, sy: 1 / stretch, offsets: points.map(() => [LIMITS.jitter, LIMITS.jitter]),
    });
    const [, turned] = augmentDetection(entry, kind, constant(1));
    const turnedPoints = kind === 'handpose' ? turned[0].landmarks : turned.keypoints.map(({ position: { x, y } }) => [x, y]);
    turnedPoints.forEach((point, i) => close(point.slice(0, 2), expected[i].slice(0, 2), `point ${i}`));
  });

  test(`${kind}: copies from one seed are the same on every run, another seed gives others`, () => {
    const draw = (seed) => {
      let state = seed;
      return () => {
        state = (state * 48271) % 2147483647;
        return state / 2147483647;
      };
    };
    const rows = (seed) => augmentDetection(entry, kind, draw(seed)).map(features);
    assert.deepEqual(rows(7), rows(7));
    assert.notDeepEqual(rows(7), rows(8));
  });
}

test('detections without a hand or a body give copies without features, and an unknown kind is refused', () => {
  assert.ok(augmentDetection([], 'handpose', constant(0.3)).every((copy) => handFeatures(copy) === null));
  const none = { score: 0, keypoints: [] };
  assert.ok(augmentDetection(none, 'posenet', constant(0.3)).every((copy) => bodyFeatures(copy) === null));
  assert.throws(() => augmentDetection([], 'facemesh', constant(0.3)), /unknown detector result type "facemesh"/);
});
