// The emotion dataset generator: feature selection, feature rows, the class
// count check, and whole runs in a scratch project (stored predictions and
// detection).
'use strict';

const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const sharp = require('sharp');
const {
  includedPoints, faceFeatures, toFaceResult, detectSettled,
} = require('../utils/mesh-features');
const { convertRawResultToTrainData } = require('../utils/data');
const { parseArguments, checkStoredPredictions } = require('../generate_dataset');

const TEMPLATE = path.resolve(__dirname, '..');
const NODE_MODULES = path.resolve(TEMPLATE, '..', '..', 'node_modules');
const ANNOTATIONS = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'utils', 'annotations.json'), 'utf8'));
const FIXTURE = path.join(__dirname, 'fixtures', 'facemesh_predictions.json');
const FACE_PICTURES = ['happy', 'sad'].map((label) => path.join(__dirname, 'pictures', label,
  fs.readdirSync(path.join(__dirname, 'pictures', label)).find((file) => file.endsWith('.jpg'))));

// A mesh whose point i lies at (10 + i, 20 + 2 i), in a box from (10, 20) to
// (477, 954), so that every feature names the point it came from.
function syntheticFace() {
  const scaledMesh = Array.from({ length: 468 }, (_, i) => [10 + i, 20 + 2 * i, -i]);
  return { boundingBox: { topLeft: [10, 20], bottomRight: [477, 954] }, scaledMesh };
}

test('feature selection: 163 points of the 20 groups, ascending, never point 0', () => {
  assert.equal(ANNOTATIONS.INCLUDE_ANNOTATION_LIST.length, 20);
  assert.equal(Object.keys(ANNOTATIONS.MESH_ANNOTATIONS).length, 37);
  assert.deepEqual(ANNOTATIONS.MESH_ANNOTATIONS.lipsUpperOuter, [61, 185, 40, 39, 37, 0, 267, 269, 270, 409, 291]);
  assert.deepEqual(ANNOTATIONS.MESH_ANNOTATIONS.leftEyebrowLower, [265, 353, 276, 283, 282, 295]);
  const points = includedPoints(ANNOTATIONS);
  assert.equal(points.length, 163);
  assert.ok(!points.includes(0));
  assert.deepEqual(points, [...points].sort((a, b) => a - b));
  assert.deepEqual([points[0], points[points.length - 1]], [7, 467]);
  const listed = new Set(ANNOTATIONS.INCLUDE_ANNOTATION_LIST.flatMap((name) => ANNOTATIONS.MESH_ANNOTATIONS[name]));
  assert.deepEqual(new Set(points), new Set([...listed].filter((index) => index !== 0)));
});

test('feature selection: malformed annotations are refused by name', () => {
  const groups = { a: [1, 2], b: [3, 468] };
  const cases = [
    [{ MESH_ANNOTATIONS: groups, INCLUDE_ANNOTATION_LIST: ['a', 'c'] }, /included group c does not exist/],
    [{ MESH_ANNOTATIONS: groups, INCLUDE_ANNOTATION_LIST: ['b'] }, /group b names 468, not a mesh point/],
    [{ MESH_ANNOTATIONS: { a: [1.5] }, INCLUDE_ANNOTATION_LIST: ['a'] }, /names 1.5/],
    [{ MESH_ANNOTATIONS: groups }, /INCLUDE_ANNOTATION_LIST are required/],
  ];
  for (const [annotations, message] of cases) assert.throws(() => includedPoints(annotations), message);
  assert.deepEqual(includedPoints({ MESH_ANNOTATIONS: { a: [5, 0, 3, 5] }, INCLUDE_ANNOTATION_LIST: ['a'] }), [3, 5]);
});

test('features: each included point and its mirror point relative to the box, averaged', () => {
  const face = syntheticFace();
  const features = faceFeatures(face, includedPoints(ANNOTATIONS));
  assert.equal(features.length, 326);
  // [point, its mirror point, x, y]: the box is 467 wide from x = 10 and 934
  // high from y = 20; point i lies 2 i below the box's top.
  const cases = [
    [7, 249, (7 + (477 - 259)) / 934, (14 + 498) / 1868],
    [467, 247, (467 + (477 - 257)) / 934, (934 + 494) / 1868],
    [0, 0, (0 + 467) / 934, 0], // on the middle line, at the box's top
    [152, 152, 0.5, 304 / 934],
  ];
  for (const [point, mirror, x, y] of cases) {
    assert.deepEqual(faceFeatures(face, [point]), [x, y], `point ${point} (mirror ${mirror})`);
  }
  assert.deepEqual(features.slice(0, 2), faceFeatures(face, [7]));
  const flat = { ...face, boundingBox: { topLeft: [10, 20], bottomRight: [10, 954] } };
  assert.equal(faceFeatures(flat, [7]), null);
});

test('detector result: box corners and mesh as the stored predictions hold them', () => {
  const face = toFaceResult({
    box: { xMin: 1, yMin: 2, xMax: 30, yMax: 40, width: 29, height: 38 },
    keypoints: [{ x: 5, y: 6, z: -1, name: 'lips' }, { x: 7, y: 8, z: 0 }],
  });
  assert.deepEqual(face, { boundingBox: { topLeft: [1, 2], bottomRight: [30, 40] }, scaledMesh: [[5, 6, -1], [7, 8, 0]] });
});

test('settled detection: a fresh start, one settling call, then the recorded results', async () => {
  const calls = [];
  const detector = {
    reset: () => calls.push('reset'),
    estimateFaces: async (image, options) => {
      calls.push(options.staticImageMode);
      const x = calls.length;
      return [{ box: { xMin: x, yMin: 0, xMax: x + 10, yMax: 10 }, keypoints: [{ x, y: 1, z: 0 }] }];
    },
  };
  const results = await detectSettled(detector, 'picture', 2);
  assert.deepEqual(calls, ['reset', false, false, false]);
  assert.deepEqual(results.map((faces) => faces[0].scaledMesh), [[[3, 1, 0]], [[4, 1, 0]]]);
  assert.deepEqual(results[1][0].boundingBox, { topLeft: [4, 0], bottomRight: [14, 10] });
  calls.length = 0;
  assert.equal((await detectSettled(detector, 'picture')).length, 1);
  assert.equal(calls[0], 'reset');
});

test('feature rows: first face of each entry, K label columns of 100, empty results give no row', () => {
  const face = syntheticFace();
  const other = { ...face, scaledMesh: face.scaledMesh.map(([x, y]) => [x + 1, y]) };
  for (const classCount of [1, 2, 5]) {
    const predictions = Array.from({ length: classCount }, () => []);
    predictions[0] = [[face, other], []];
    predictions[classCount - 1].push([other]);
    const rows = convertRawResultToTrainData(predictions, ANNOTATIONS);
    assert.equal(rows.length, 2, `K = ${classCount}`);
    for (const row of rows) assert.equal(row.length, 326 + classCount, `K = ${classCount}`);
    assert.deepEqual(rows[0].slice(326), [100, ...new Array(classCount - 1).fill(0)]);
    assert.deepEqual(rows[0].slice(0, 326), faceFeatures(face, includedPoints(ANNOTATIONS)));
    const last = rows[rows.length - 1].slice(326);
    assert.equal(last[classCount - 1], 100);
    assert.equal(last.reduce((sum, value) => sum + value, 0), 100);
  }
  // A class whose every result is empty keeps its index: the next class is still 2.
  const rows = convertRawResultToTrainData([[[face]], [[], []], [[face]]], ANNOTATIONS);
  assert.deepEqual(rows.map((row) => row.slice(326)), [[100, 0, 0], [0, 0, 100]]);
});

test('stored predictions: refused when malformed or made for another class count', () => {
  assert.doesNotThrow(() => checkStoredPredictions([[[]], []], 2));
  const cases = [
    [{ a: 1 }, 2, /not an array of per-class arrays/],
    [[[{}]], 1, /not an array of per-class arrays/],
    [[[], [], []], 2, /holds the results of 3 classes, but .*images\/train has 2 class folders/],
    [[[]], 4, /holds the results of 1 classes, but .*has 4 class folders/],
  ];
  for (const [predictions, classCount, message] of cases) {
    assert.throws(() => checkStoredPredictions(predictions, classCount), message);
  }
  assert.deepEqual(parseArguments(['false']), { detect: false });
  assert.deepEqual(parseArguments(['yes']), { detect: true });
  assert.throws(() => parseArguments([]), /usage/);
});

// A project folder with the generator as the template carries it.
function scratchProject(classes) {
  const project = fs.mkdtempSync(path.join(os.tmpdir(), 'moodaris-generator-'));
  const files = ['generate_dataset.js', 'utils/fs.js', 'utils/seeded-random.js', 'utils/images.js', 'utils/left-out.js',
    'utils/progress.js', 'utils/detection-cache.js', 'utils/detections.js', 'utils/detection-worker.js',
    'utils/data.js', 'utils/mesh-features.js', 'utils/annotations.json', 'lib/face-detector/facemesh-detection-short.json',
    'lib/face-detector/facemesh-detection-short.bin', 'lib/facemesh/facemesh.json', 'lib/facemesh/facemesh.bin'];
  for (const file of files) {
    fs.mkdirSync(path.dirname(path.join(project, file)), { recursive: true });
    fs.copyFileSync(path.join(TEMPLATE, file), path.join(project, file));
  }
  for (const label of classes) fs.mkdirSync(path.join(project, 'images', 'train', label), { recursive: true });
  return project;
}

function runGenerator(project, ...args) {
  const run = spawnSync(process.execPath, ['generate_dataset.js', ...args], {
    cwd: project, env: { ...process.env, NODE_PATH: NODE_MODULES }, encoding: 'utf8',
  });
  return { status: run.status, stdout: run.stdout, stderr: run.stderr };
}

const read = (project, file) => fs.readFileSync(path.join(project, file), 'utf8');
const exists = (project, file) => fs.existsSync(path.join(project, file));

test('run with "false": the table and class map from the stored predictions, no detector', () => {
  const project = scratchProject(['sad', 'happy']);
  fs.copyFileSync(FIXTURE, path.join(project, 'facemesh_predictions.json'));
  // Without the weights the run can only pass if it never loads the detector.
  fs.rmSync(path.join(project, 'lib'), { recursive: true });
  const run = runGenerator(project, 'false');
  assert.equal(run.status, 0, run.stderr);
  const lines = read(project, 'training_data.csv').split('\n');
  const header = lines[0].split(',');
  assert.equal(header.length, 328);
  assert.deepEqual([header[0], header[325], header[326], header[327]], ['in1', 'in326', 'out1', 'out2']);
  assert.equal(lines.length, 4, 'three faces in the fixture');
  const labels = lines.slice(1).map((line) => line.split(',').slice(326).join(',')).sort();
  assert.deepEqual(labels, ['0,100', '100,0', '100,0']);
  for (const line of lines.slice(1)) assert.match(line, /^(-?[0-9.e-]+,){327}-?[0-9.e-]+$/);
  assert.deepEqual(JSON.parse(read(project, 'model_info.json')), {
    id: '1234', name: 'default', type: 'facemesh-with-qnet', classes: { happy: 0, sad: 1 },
  });
  assert.equal(read(project, 'facemesh_predictions.json'), fs.readFileSync(FIXTURE, 'utf8'), 'the stored file stays');
});

test('run with "false" after the class folders changed: refused, nothing written', () => {
  const project = scratchProject(['happy', 'sad', 'surprised']);
  fs.copyFileSync(FIXTURE, path.join(project, 'facemesh_predictions.json'));
  fs.writeFileSync(path.join(project, 'training_data.csv'), 'in1,out1\n1,0');
  const run = runGenerator(project, 'false');
  assert.notEqual(run.status, 0);
  assert.match(run.stderr, /facemesh_predictions\.json holds the results of 2 classes, but .*images\/train has 3 class folders/);
  assert.equal(read(project, 'training_data.csv'), 'in1,out1\n1,0');
  assert.equal(exists(project, 'model_info.json'), false);

  fs.rmSync(path.join(project, 'images', 'train', 'surprised'), { recursive: true });
  fs.writeFileSync(path.join(project, 'facemesh_predictions.json'), '[[[]], [[], []]]');
  const empty = runGenerator(project, 'false');
  assert.notEqual(empty.status, 0);
  assert.match(empty.stderr, /no face in any stored result/);
  assert.equal(read(project, 'training_data.csv'), 'in1,out1\n1,0');
});

async function blankPicture(file) {
  await sharp({ create: { width: 160, height: 120, channels: 3, background: { r: 90, g: 140, b: 60 } } }).toFile(file);
}

test('detecting run: three recorded results per picture and mirror, rows only for faces', { timeout: 120000 }, async () => {
  const project = scratchProject(['happy', 'sad', 'surprised']);
  fs.copyFileSync(FACE_PICTURES[0], path.join(project, 'images/train/happy/a.jpg'));
  await blankPicture(path.join(project, 'images/train/happy/blank.png'));
  fs.copyFileSync(FACE_PICTURES[1], path.join(project, 'images/train/sad/b.jpg'));
  await blankPicture(path.join(project, 'images/train/surprised/blank.png'));
  const run = runGenerator(project, 'true');
  assert.equal(run.status, 0, run.stderr);

  const predictions = JSON.parse(read(project, 'facemesh_predictions.json'));
  assert.deepEqual(predictions.map((entries) => entries.length), [12, 6, 6]);
  assert.deepEqual(predictions.map((entries) => entries.map((faces) => faces.length)),
    [[1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0], [1, 1, 1, 1, 1, 1], [0, 0, 0, 0, 0, 0]]);
  const face = predictions[0][0][0];
  assert.equal(face.scaledMesh.length, 468);
  assert.ok(face.boundingBox.topLeft[0] < face.boundingBox.bottomRight[0]);
  const progress = run.stdout.split('\n').filter((line) => line.startsWith('Class: '));
  assert.equal(progress.length, 24);

  const lines = read(project, 'training_data.csv').split('\n');
  assert.equal(lines[0].split(',').length, 329);
  assert.equal(lines.length, 13);
  const labels = lines.slice(1).map((line) => line.split(',').slice(326).join(','));
  assert.equal(labels.filter((label) => label === '100,0,0').length, 6);
  assert.equal(labels.filter((label) => label === '0,100,0').length, 6);
  assert.match(run.stdout, /^> a face in 4 of 8 pictures and mirror images of 3 classes$/m);
  assert.match(run.stdout, /class "surprised" has no usable picture/);
  assert.deepEqual(JSON.parse(read(project, 'model_info.json')).classes, { happy: 0, sad: 1, surprised: 2 });
});

test('detecting run without any face: stops with a message and writes nothing', { timeout: 120000 }, async () => {
  const project = scratchProject(['happy', 'sad']);
  await blankPicture(path.join(project, 'images/train/happy/blank.png'));
  const run = runGenerator(project, 'true');
  assert.notEqual(run.status, 0);
  assert.match(run.stderr, /No face was found in any picture of .*images\/train: no feature table can be made/);
  for (const file of ['facemesh_predictions.json', 'training_data.csv', 'model_info.json']) {
    assert.equal(exists(project, file), false, file);
  }
});
