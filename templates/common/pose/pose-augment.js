// More training detections from each one found, made where the features are
// made: the mirror image (a left hand from a right one; a body with its left
// and right keypoints' meaning swapped, as a mirrored picture shows it), and
// small turns, stretches and jitter of the keypoints. The features of every
// copy are computed by pose-features.js as the app computes them, so that the
// model learns the hand or body seen a little differently, never features the
// app cannot make.
'use strict';

const {
  FRAME_WIDTH, FRAME_HEIGHT, BODY_PARTS, handFromLandmarks,
} = require('./pose-features');

// How far the random copies go: a turn of up to 15 degrees either way; width
// and height stretched apart by up to a quarter (the app stretches every
// picture to its frame, whatever the picture's proportions, and a camera above
// or below shortens a body); every keypoint moved by up to 2 % of the box.
const LIMITS = { angle: 15, stretch: 0.25, jitter: 0.02 };
// Random copies per detection and per mirror side.
const COPIES = 4;

// The body keypoint index that a mirror image shows in the place of each one.
const MIRRORED_PART = BODY_PARTS.map((part) => {
  const other = part.startsWith('left') ? part.replace('left', 'right') : part.replace('right', 'left');
  return BODY_PARTS.indexOf(other);
});

const boxOf = (points) => {
  const xs = points.map(([x]) => x);
  const ys = points.map(([, y]) => y);
  return {
    cx: (Math.min(...xs) + Math.max(...xs)) / 2,
    cy: (Math.min(...ys) + Math.max(...ys)) / 2,
    width: Math.max(...xs) - Math.min(...xs),
    height: Math.max(...ys) - Math.min(...ys),
  };
};

// Points [x, y, ...rest] turned by `angle` degrees about their box's centre,
// then stretched by sx and sy about it, each moved by its offset (fractions
// of the box's width and height).
function transformPoints(points, {
  angle = 0, sx = 1, sy = 1, offsets = [],
}) {
  const {
    cx, cy, width, height,
  } = boxOf(points);
  const cos = Math.cos((angle * Math.PI) / 180);
  const sin = Math.sin((angle * Math.PI) / 180);
  return points.map(([x, y, ...rest], i) => {
    const [ox, oy] = offsets[i] || [0, 0];
    const dx = x - cx;
    const dy = y - cy;
    return [cx + sx * (cos * dx - sin * dy) + ox * width, cy + sy * (sin * dx + cos * dy) + oy * height, ...rest];
  });
}

const mirrorX = (x) => FRAME_WIDTH - x;

// The hands of a picture as its mirror image shows them.
function mirrorHands(hands) {
  return hands.map((hand) => handFromLandmarks(hand.landmarks.map(([x, y, z]) => [mirrorX(x), y, z]),
    hand.handInViewConfidence));
}

function transformHands(hands, transform) {
  return hands.map((hand) => handFromLandmarks(transformPoints(hand.landmarks, transform),
    hand.handInViewConfidence));
}

// A body pose as its mirror image shows it: the person's left side is now on
// the right, so each keypoint takes the mirrored place of its counterpart.
function mirrorPose(pose) {
  if (pose.keypoints.length !== BODY_PARTS.length) return pose;
  return {
    score: pose.score,
    keypoints: pose.keypoints.map((keypoint, i) => {
      const { score, position: { x, y } } = pose.keypoints[MIRRORED_PART[i]];
      return { score, part: keypoint.part, position: { x: mirrorX(x), y } };
    }),
  };
}

const clamp = (value, limit) => Math.min(Math.max(value, 0), limit);

// Kept inside the picture, where the detector gives its keypoints.
function transformPose(pose, transform) {
  if (pose.keypoints.length !== BODY_PARTS.length) return pose;
  const moved = transformPoints(pose.keypoints.map(({ position: { x, y } }) => [x, y]), transform);
  return {
    score: pose.score,
    keypoints: pose.keypoints.map((keypoint, i) => ({
      ...keypoint, position: { x: clamp(moved[i][0], FRAME_WIDTH), y: clamp(moved[i][1], FRAME_HEIGHT) },
    })),
  };
}

const KINDS = {
  handpose: { mirror: mirrorHands, transform: transformHands, points: (hands) => (hands[0] ? 21 : 0) },
  posenet: { mirror: mirrorPose, transform: transformPose, points: (pose) => pose.keypoints.length },
};

// A random turn, stretch and jitter within LIMITS for `count` points.
function randomTransform(random, count) {
  const between = (limit) => (2 * random() - 1) * limit;
  const stretch = 1 + between(LIMITS.stretch / 2);
  return {
    angle: between(LIMITS.angle),
    sx: stretch,
    sy: 1 / stretch,
    offsets: Array.from({ length: count }, () => [between(LIMITS.jitter), between(LIMITS.jitter)]),
  };
}

// The detection, its mirror image, and `copies` random copies of each, in
// that order; `random` gives numbers in [0, 1) (seeded, so that a build's
// table is the same every time).
function augmentDetection(entry, modelType, random, copies = COPIES) {
  const kind = KINDS[modelType];
  if (!kind) throw new Error(`unknown detector result type "${modelType}"`);
  const sides = [entry, kind.mirror(entry)];
  const out = [];
  for (const side of sides) {
    out.push(side);
    for (let k = 0; k < copies; k += 1) out.push(kind.transform(side, randomTransform(random, kind.points(side))));
  }
  return out;
}

module.exports = {
  LIMITS,
  COPIES,
  transformPoints,
  mirrorHands,
  transformHands,
  mirrorPose,
  transformPose,
  augmentDetection,
};
