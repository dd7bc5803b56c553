// The pose dataset generator in scratch projects: the table from stored
// detections (no detector loaded), its header and number format, the class
// map, and the runs that must write no table.
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const sharp = require('sharp');
const { COPIES } = require('../../common/pose/pose-augment');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const NODE_MODULES = path.resolve(TEMPLATES, '..', 'node_modules');
const KINDS = {
  hand: { template: 'palmetry', predictions: 'handpose_predictions.json', features: 40 },
  body: { template: 'figurant', predictions: 'humanpose_predictions.json', features: 24 },
};

// 21 landmarks on an uneven slant; `shift` moves some so that classes differ.
function storedHand(shift) {
  const landmarks = Array.from({ length: 21 }, (_, i) => [100 + 10 * i + (i % 4 === 0 ? shift : 0), 40 + 6 * i + (i % 3) * 5, 0]);
  return [{ handInViewConfidence: 0.9, boundingBox: { topLeft: [110, 46], bottomRight: [300 + shift, 160] }, landmarks }];
}

function storedPose(score, raised) {
  const parts = ['nose', 'leftEye', 'rightEye', 'leftEar', 'rightEar', 'leftShoulder', 'rightShoulder', 'leftElbow',
    'rightElbow', 'leftWrist', 'rightWrist', 'leftHip', 'rightHip', 'leftKnee', 'rightKnee', 'leftAnkle', 'rightAnkle'];
  return {
    score,
    keypoints: parts.map((part, i) => ({
      score: 0.7, part, position: { x: i === 5 ? 150 : 200 + 3 * i, y: (raised && i >= 7 && i <= 10 ? 20 : 60) + 15 * i },
    })),
  };
}

const STORED = {
  // Class 0: one picture with a hand and its mirror without; class 1: two hands.
  hand: [[storedHand(0), []], [storedHand(20), storedHand(25)]],
  body: [[storedPose(0.7, false), storedPose(0, false)], [storedPose(0.6, true), storedPose(0.5, true)]],
};

// A project with the template's scripts and staged utilities, but no
// detector weights: a run that loaded a detector would fail.
function scratchProject(kind, classes) {
  const { template } = KINDS[kind];
  const project = fs.mkdtempSync(path.join(os.tmpdir(), `${template}-generator-`));
  fs.cpSync(path.join(TEMPLATES, template, 'utils'), path.join(project, 'utils'), { recursive: true });
  fs.copyFileSync(path.join(TEMPLATES, template, 'generate_dataset.js'), path.join(project, 'generate_dataset.js'));
  for (const label of classes) fs.mkdirSync(path.join(project, 'images', 'train', label), { recursive: true });
  return project;
}

function generate(project, detect) {
  return spawnSync(process.execPath, ['generate_dataset.js', detect], {
    cwd: project, encoding: 'utf8', env: { ...process.env, NODE_PATH: NODE_MODULES },
  });
}

function readTable(project) {
  const text = fs.readFileSync(path.join(project, 'training_data.csv'), 'utf8');
  const [header, ...rows] = text.split('\n');
  return { text, header: header.split(','), rows: rows.map((row) => row.split(',')) };
}

for (const [kind, { template, predictions, features }] of Object.entries(KINDS)) {
  test(`${template}: the table from stored detections, one row per detection, classes kept`, () => {
    const project = scratchProject(kind, ['a_first', 'b_second']);
    try {
      fs.writeFileSync(path.join(project, predictions), JSON.stringify(STORED[kind]));
      const run = generate(project, 'false');
      assert.equal(run.status, 0, run.stderr);
      const { text, header, rows } = readTable(project);
      assert.deepEqual(header, [...Array.from({ length: features }, (_, i) => `in${i + 1}`), 'out1']);
      assert.ok(!text.endsWith('\n') && !text.includes('\r'));
      // Each detection with its mirror image and their random copies.
      const copies = 2 * (COPIES + 1);
      assert.equal(rows.length, 3 * copies);
      assert.deepEqual(rows.map((row) => row[features]).sort(), [...Array(copies).fill('0'), ...Array(2 * copies).fill('1')]);
      for (const row of rows) {
        assert.equal(row.length, features + 1);
        // Shortest text that reads back to the same double; whole numbers bare.
        for (const value of row) assert.equal(String(Number(value)), value);
      }
      const values = rows.flatMap((row) => row.slice(0, features));
      assert.ok(values.includes('0') && values.includes('1'), 'the box edges give 0 and 1');
      const classMap = JSON.parse(fs.readFileSync(path.join(project, 'model_info.json'), 'utf8'));
      assert.deepEqual(classMap.classes, { a_first: 0, b_second: 1 });
      assert.equal(classMap.name, 'default');
      assert.match(run.stdout, /^> a (hand|body) in 3 of 4 samples/m);
    } finally {
      fs.rmSync(project, { recursive: true, force: true });
    }
  });

  test(`${template}: stored detections that do not fit refuse with a message and write nothing`, () => {
    const cases = [
      [['a', 'b', 'c'], JSON.stringify(STORED[kind]), /holds 2 classes, .* has 3/],
      [['a', 'b'], JSON.stringify([[], []]), /no (hand|body) was found in any of the 0 samples/],
      [['a', 'b'], JSON.stringify([[], [kind === 'hand' ? { hands: 1 } : []]]), /class 1, entry 0 is not a stored detection/],
      [['a', 'b'], '{"not": "a list"', /not valid JSON/],
    ];
    for (const [classes, stored, message] of cases) {
      const project = scratchProject(kind, classes);
      try {
        fs.writeFileSync(path.join(project, predictions), stored);
        const run = generate(project, 'false');
        assert.equal(run.status, 1, stored);
        assert.match(run.stderr, message);
        assert.deepEqual(fs.readdirSync(project).sort(), ['generate_dataset.js', 'images', predictions, 'utils'].sort());
      } finally {
        fs.rmSync(project, { recursive: true, force: true });
      }
    }
  });
}

test('palmetry: a detecting run in which no picture shows a hand stops and writes no table', async () => {
  const project = scratchProject('hand', ['empty', 'wall']);
  try {
    fs.cpSync(path.join(TEMPLATES, 'palmetry', 'lib'), path.join(project, 'lib'), { recursive: true });
    const wall = { width: 480, height: 360, channels: 3, background: { r: 90, g: 140, b: 200 } };
    await sharp({ create: wall }).jpeg().toFile(path.join(project, 'images', 'train', 'wall', 'wall.jpg'));
    const run = generate(project, 'true');
    assert.equal(run.status, 1, run.stdout);
    assert.match(run.stderr, /no hand was found in any of the 2 samples of images.train, so no feature table can be formed/);
    assert.match(run.stdout, /> warning: train: class "empty" has no pictures/);
    assert.deepEqual(JSON.parse(fs.readFileSync(path.join(project, 'handpose_predictions.json'), 'utf8')), [[], [[], []]]);
    assert.ok(!fs.existsSync(path.join(project, 'training_data.csv')));
    assert.ok(!fs.existsSync(path.join(project, 'model_info.json')));
  } finally {
    fs.rmSync(project, { recursive: true, force: true });
  }
});
