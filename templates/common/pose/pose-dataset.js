// The dataset generator of the hand and body pose templates: the detector over
// every training picture and its mirror image, the stored detections, the
// feature table and the class map. Each template's generate_dataset.js names
// its kind.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  say, storeJSONData, readJSONData, saveTrainDatasetAsCSV, requirePackage,
} = require('./fs');
const { getClasses, decodeImage } = require('./images');
const { LeftOutSummary } = require('./left-out');
const { DetectionCache, detectorKey } = require('./detection-cache');
const { listPictures, pictureDetector, detectPictures } = require('./detections');
const { featureFunction } = require('./pose-features');
const { augmentDetection } = require('./pose-augment');
const { seededRandom } = require('./seeded-random');

const IMAGES_PATH = path.join('.', 'images', 'train');
const CLASS_MAP_FILE = './model_info.json';

const KINDS = {
  hand: {
    predictionsFile: './handpose_predictions.json',
    classMap: { id: '123', type: 'handpose-with-qnet' },
    modelType: 'handpose',
    loader: 'loadHandDetector',
    subject: 'hand',
    // A stored detection is a list of hands.
    wellFormed: (entry) => Array.isArray(entry),
    progress: () => '',
  },
  body: {
    predictionsFile: './humanpose_predictions.json',
    classMap: { id: '1234', type: 'humanpose-with-qnet' },
    modelType: 'posenet',
    loader: 'loadBodyDetector',
    subject: 'body',
    // A stored detection is one pose with its score.
    wellFormed: (entry) => entry !== null && typeof entry === 'object' && !Array.isArray(entry),
    progress: (entry) => ` Score: ${entry.score}`,
  },
};

function parseArguments(argv) {
  const [detect] = argv;
  if (detect === undefined) throw new Error('usage: node generate_dataset.js <detect>');
  return { detect: detect !== 'false' };
}

function classMap(kind, classes) {
  const { id, type } = KINDS[kind].classMap;
  return {
    id, name: 'default', type, classes,
  };
}

// The detector as the pipeline runs it: a picture gives the detections of
// itself and of its mirror image.
async function loadMirroredDetector(kind) {
  const tf = requirePackage('@tensorflow/tfjs');
  const detector = await require('./data')[KINDS[kind].loader]();
  return {
    prepare: (bytes, file) => decodeImage(bytes, file),
    detect: async (tensor) => {
      const mirror = tf.reverse(tensor, 1);
      try {
        return [await detector.detect(tensor), await detector.detect(mirror)];
      } finally {
        tensor.dispose();
        mirror.dispose();
      }
    },
  };
}

// Results hold for the detector's model files and the code that loads and
// sets it up; a change to any of them detects every picture again.
function poseDetectorKey(kind) {
  const library = path.join('.', 'lib', 'models');
  const models = fs.readdirSync(library).sort().map((file) => path.join(library, file));
  const code = ['data.js', 'pose-features.js'].map((file) => path.join(__dirname, file));
  return detectorKey([...models, ...code], { kind });
}

async function detectAll(kind, labels) {
  const { progress, subject } = KINDS[kind];
  const features = featureFunction(KINDS[kind].modelType);
  const cache = new DetectionCache(`${kind}-train`, poseDetectorKey(kind));
  const leftOut = new LeftOutSummary('train', labels);
  const predictions = labels.map(() => []);
  let detected = 0;
  let pictures = 0;
  const detector = pictureDetector({ module: __filename, loader: 'loadMirroredDetector', args: [kind] });
  const found = detectPictures(listPictures(IMAGES_PATH), { cache, detector });
  for await (const { classIndex: c, file, result, detected: fresh } of found) {
    pictures += 1;
    if (fresh) detected += 1;
    for (const entry of result) {
      console.log(`Class: ${c} - prediction for ${predictions[c].length} image${progress(entry)}`);
      if (features(entry)) leftOut.keep(labels[c]);
      else leftOut.leave(labels[c], file, `no ${subject} found`);
      predictions[c].push(entry);
    }
  }
  cache.save();
  storeJSONData(predictions, KINDS[kind].predictionsFile);
  say(`${pictures} pictures: ${detected} detected, ${pictures - detected} known from an earlier build`);
  return { predictions, leftOut };
}

// Stored detections are read as they are; their class order gives the rows'
// class indices, so it must be the class order of the folders now present.
function readStoredPredictions(kind, labels) {
  const { predictionsFile, wellFormed } = KINDS[kind];
  const predictions = readJSONData(predictionsFile);
  if (!Array.isArray(predictions) || !predictions.every(Array.isArray)) {
    throw new Error(`${predictionsFile}: not an array of per-class arrays`);
  }
  predictions.forEach((entries, c) => entries.forEach((entry, k) => {
    if (!wellFormed(entry)) throw new Error(`${predictionsFile}: class ${c}, entry ${k} is not a stored detection`);
  }));
  if (predictions.length !== labels.length) {
    throw new Error(`${predictionsFile} holds ${predictions.length} classes, ${IMAGES_PATH} has ${labels.length}: `
      + 'detect again (node generate_dataset.js true) after changing the classes');
  }
  return predictions;
}

// Per detection with a hand or a body, the rows of it and of its augmented
// copies (pose-augment.js), the same on every run.
function featureRows(kind, predictions, random = seededRandom()) {
  const { modelType, predictionsFile } = KINDS[kind];
  const features = featureFunction(modelType);
  const rows = [];
  predictions.forEach((entries, c) => entries.forEach((entry, k) => {
    let copies;
    try {
      copies = features(entry) ? augmentDetection(entry, modelType, random).map(features) : [];
    } catch (error) {
      throw new Error(`${predictionsFile}: class ${c}, entry ${k}: ${error.message}`);
    }
    for (const values of copies) if (values) rows.push([...values, c]);
  }));
  return rows;
}

async function main(kind, argv) {
  const { detect } = parseArguments(argv);
  const classes = getClasses(IMAGES_PATH);
  const labels = Object.keys(classes);
  let predictions;
  if (detect) {
    const detected = await detectAll(kind, labels);
    predictions = detected.predictions;
    detected.leftOut.report();
  } else {
    predictions = readStoredPredictions(kind, labels);
  }
  const rows = featureRows(kind, predictions);
  const samples = predictions.reduce((total, entries) => total + entries.length, 0);
  const features = featureFunction(KINDS[kind].modelType);
  const found = predictions.reduce((total, entries) => total + entries.filter((entry) => features(entry)).length, 0);
  if (rows.length === 0) {
    throw new Error(`no ${KINDS[kind].subject} was found in any of the ${samples} samples of ${IMAGES_PATH}, `
      + 'so no feature table can be formed; none was written');
  }
  saveTrainDatasetAsCSV(rows);
  storeJSONData(classMap(kind, classes), CLASS_MAP_FILE);
  say(`a ${KINDS[kind].subject} in ${found} of ${samples} samples (pictures and their mirror images) `
    + `of ${labels.length} classes; ${rows.length} rows with the augmented copies`);
}

// Runs the generator as a command: a failure is one clear line and exit code 1.
function run(kind) {
  main(kind, process.argv.slice(2)).catch((error) => {
    console.error(error.message);
    process.exitCode = 1;
  });
}

module.exports = {
  KINDS, loadMirroredDetector, parseArguments, classMap, readStoredPredictions, featureRows, main, run,
};
