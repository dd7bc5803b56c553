// Turns the training pictures into the emotion feature table: the face mesh
// of every picture and its mirror image, 326 features and one label column
// per class.
// Usage: node generate_dataset.js <detect>
//   <detect>  "false" rebuilds the table from the stored facemesh_predictions.json
//             without loading the detector; any other value detects anew
'use strict';

const fs = require('fs');
const path = require('path');
const { decodeImage, getClasses } = require('./utils/images');
const { loadFaceMeshDetector, convertRawResultToTrainData } = require('./utils/data');
const { detectSettled } = require('./utils/mesh-features');
const {
  say, storeJSONData, readJSONData, saveTrainDatasetAsMultioutputCSV, requirePackage,
} = require('./utils/fs');
const { LeftOutSummary } = require('./utils/left-out');
const { DetectionCache, detectorKey } = require('./utils/detection-cache');
const { listPictures, pictureDetector, detectPictures } = require('./utils/detections');

const IMAGES_PATH = './images/train';
const ANNOTATIONS_FILE = './utils/annotations.json';
const PREDICTIONS_FILE = './facemesh_predictions.json';
const CLASS_MAP_FILE = './model_info.json';
const TABLE_FILE = './training_data.csv';
// Results recorded per picture and mirror, after the settling calls.
const RECORDED_CALLS = 3;

function parseArguments(argv) {
  const [detect] = argv;
  if (detect === undefined) throw new Error('usage: node generate_dataset.js <detect>');
  return { detect: detect !== 'false' };
}

function classMap(classes) {
  return {
    id: '1234', name: 'default', type: 'facemesh-with-qnet', classes,
  };
}

// Stored rows carry one label column per class of the run that detected
// them; a header made for another class count would put them under the wrong
// columns, so such a rebuild is refused rather than guessed.
function checkStoredPredictions(predictions, classCount) {
  const wellFormed = Array.isArray(predictions)
    && predictions.every((entries) => Array.isArray(entries) && entries.every((faces) => Array.isArray(faces)));
  if (!wellFormed) throw new Error(`${PREDICTIONS_FILE}: not an array of per-class arrays of detector results`);
  if (predictions.length !== classCount) {
    throw new Error(`${PREDICTIONS_FILE} holds the results of ${predictions.length} classes, but ${IMAGES_PATH} `
      + `has ${classCount} class folders: detect again with "node generate_dataset.js true"`);
  }
}

// The face mesh of a picture and of its mirror image, RECORDED_CALLS results
// each (see detectSettled), as the detector run of detections.js takes it.
async function loadMirroredMeshDetector() {
  const tf = requirePackage('@tensorflow/tfjs');
  const detector = await loadFaceMeshDetector();
  return {
    prepare: (bytes, file) => decodeImage(bytes, file, true),
    detect: async (tensor) => {
      const mirror = tf.reverse(tensor, 1);
      try {
        return [await detectSettled(detector, tensor, RECORDED_CALLS), await detectSettled(detector, mirror, RECORDED_CALLS)];
      } finally {
        tensor.dispose();
        mirror.dispose();
      }
    },
  };
}

// Results hold for the detectors' model files, the code that sets them up
// and calls them, and the number of recorded calls.
function meshDetectorKey() {
  const models = ['face-detector', 'facemesh'].flatMap((folder) => {
    const library = path.join('.', 'lib', folder);
    return fs.readdirSync(library).sort().map((file) => path.join(library, file));
  });
  const code = ['data.js', 'mesh-features.js'].map((file) => path.join(__dirname, 'utils', file));
  return detectorKey([...models, ...code], { recordedCalls: RECORDED_CALLS });
}

async function detectFaces(classes) {
  const labels = Object.keys(classes);
  const cache = new DetectionCache('face-mesh-train', meshDetectorKey());
  const summary = new LeftOutSummary('train', labels);
  const predictions = labels.map(() => []);
  const samplesPerClass = labels.map(() => 0);
  let found = 0;
  const detector = pictureDetector({ module: __filename, loader: 'loadMirroredMeshDetector' });
  for await (const { classIndex: c, file, result } of detectPictures(listPictures(IMAGES_PATH), { cache, detector })) {
    // The picture, then its mirror image.
    for (const results of result) {
      for (const faces of results) {
        console.log(`Class: ${c} - prediction for ${samplesPerClass[c]} image`);
        predictions[c].push(faces);
      }
      samplesPerClass[c] += 1;
      if (results.some((faces) => faces.length > 0)) {
        found += 1;
        summary.keep(labels[c]);
      } else {
        summary.leave(labels[c], file, 'no face found');
      }
    }
  }
  cache.save();
  const samples = samplesPerClass.reduce((total, count) => total + count, 0);
  say(`a face in ${found} of ${samples} pictures and mirror images of ${labels.length} classes`);
  summary.report();
  if (found === 0) {
    throw new Error(`No face was found in any picture of ${IMAGES_PATH}: no feature table can be made`);
  }
  return predictions;
}

async function main(argv) {
  const { detect } = parseArguments(argv);
  const classes = getClasses(IMAGES_PATH);
  const classCount = Object.keys(classes).length;
  const annotations = readJSONData(ANNOTATIONS_FILE);
  let predictions;
  if (detect) {
    predictions = await detectFaces(classes);
  } else {
    predictions = readJSONData(PREDICTIONS_FILE);
    checkStoredPredictions(predictions, classCount);
  }
  const rows = convertRawResultToTrainData(predictions, annotations);
  if (rows.length === 0) throw new Error(`${PREDICTIONS_FILE}: no face in any stored result: no feature table can be made`);
  if (detect) storeJSONData(predictions, PREDICTIONS_FILE);
  saveTrainDatasetAsMultioutputCSV(rows, classCount, TABLE_FILE);
  say(`${TABLE_FILE.slice(2)}: ${rows.length} rows of ${rows[0].length - classCount} features and ${classCount} classes`);
  storeJSONData(classMap(classes), CLASS_MAP_FILE);
}

if (require.main === module) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(error.message);
    process.exitCode = 1;
  });
}

module.exports = { parseArguments, checkStoredPredictions, loadMirroredMeshDetector };
