// Cuts the face out of every picture of one image set, for the training step.
// Usage: node generate_dataset.js <detect> <set>
//   <detect>  "false" reads the stored face_predictions.json instead of detecting
//   <set>     the folder below ./images to process: train or test
'use strict';

const fs = require('fs');
const path = require('path');
const {
  getClasses, faceDetectorFiles, cropImageAndSave, CROP_SIZE,
} = require('./utils/data');
const {
  say, storeJSONData, readJSONData, createFolder, insideProject,
} = require('./utils/fs');
const { LeftOutSummary } = require('./utils/left-out');
const { DetectionCache, detectorKey } = require('./utils/detection-cache');
const { listPictures, pictureDetector, detectPictures } = require('./utils/detections');

const PREDICTIONS_FILE = './face_predictions.json';
const CLASS_MAP_FILE = './model_info.json';

function parseArguments(argv) {
  const [detect, set] = argv;
  if (detect === undefined || set === undefined) {
    throw new Error('usage: node generate_dataset.js <detect> <set>');
  }
  // The set names a folder below ./images; nothing else may be reached through it.
  if (!/^[A-Za-z0-9_-]+$/.test(set)) throw new Error(`${set}: not an image set name`);
  return { detect: detect !== 'false', set };
}

function classMap(classes) {
  return {
    id: '123', name: 'default', type: 'handpose-with-qnet', classes,
  };
}

function checkStoredPredictions(predictions) {
  const wellFormed = Array.isArray(predictions)
    && predictions.every((entries) => Array.isArray(entries));
  if (!wellFormed) throw new Error(`${PREDICTIONS_FILE}: not an array of per-class arrays`);
}

// The crops go to a fresh folder that replaces the set's folder only when
// every picture is done, so that a run stopped by a picture that cannot be
// read leaves the crops of the earlier run as they were.
function replaceFolder(target, fresh) {
  fs.rmSync(insideProject(target), { recursive: true, force: true });
  fs.renameSync(insideProject(fresh), insideProject(target));
}

// What each crop of a set was cut from: its picture's content hash, for the
// detector and crop size that made it. A rebuild moves a crop whose picture
// is unchanged into the fresh folder instead of cutting it again.
function cropSourcesFile(set) {
  return `./images_cropped/.${set}.sources.json`;
}

function readCropSources(set, key) {
  try {
    const stored = JSON.parse(fs.readFileSync(insideProject(cropSourcesFile(set)), 'utf8'));
    return stored && stored.key === key && stored.crops && typeof stored.crops === 'object' ? stored.crops : {};
  } catch {
    return {};
  }
}

function reuseCrop(outputPath, freshPath, label, file) {
  const earlier = insideProject(path.join(outputPath, label, file));
  if (!fs.existsSync(earlier)) return false;
  const folder = insideProject(path.join(freshPath, label));
  fs.mkdirSync(folder, { recursive: true });
  fs.renameSync(earlier, path.join(folder, file));
  return true;
}

async function detectAndCrop(imagesPath, set, classes) {
  const { files, settings } = faceDetectorFiles();
  const key = detectorKey(files, settings);
  const cache = new DetectionCache(`faces-${set}`, key);
  const cropKey = `${key}/${CROP_SIZE}`;
  const earlierCrops = readCropSources(set, cropKey);
  const cropSources = {};
  const outputPath = `./images_cropped/${set}`;
  const freshPath = `./images_cropped/.${set}.new`;
  createFolder(freshPath);
  const labels = Object.keys(classes);
  const leftOut = new LeftOutSummary(set, labels);
  const predictions = labels.map(() => []);
  let crops = 0;
  let pictures = 0;
  let detected = 0;
  const perClass = labels.map(() => 0);
  const detector = pictureDetector({ module: require.resolve('./utils/data'), loader: 'faceDetection' });
  const found = detectPictures(listPictures(imagesPath), { cache, detector });
  for await (const {
    classIndex: c, file, hash, result: prediction, detected: fresh,
  } of found) {
    console.log(`Class: ${c} - prediction for ${perClass[c]} image`);
    perClass[c] += 1;
    pictures += 1;
    if (fresh) detected += 1;
    if (prediction.length === 0) {
      leftOut.leave(labels[c], file, 'no face found');
      continue;
    }
    const name = `${labels[c]}/${file}`;
    const reused = !fresh && earlierCrops[name] === hash && reuseCrop(outputPath, freshPath, labels[c], file);
    const failure = reused ? null : await cropImageAndSave(imagesPath, labels[c], file, freshPath, prediction[0]);
    if (failure === null) {
      cropSources[name] = hash;
      crops += 1;
      leftOut.keep(labels[c]);
    } else {
      leftOut.leave(labels[c], file, 'the face could not be cut out');
    }
    predictions[c].push({ prediction, file });
  }
  // Without its record while the folder is replaced: a run stopped in between
  // leaves crops that no record vouches for, and they are cut again.
  fs.rmSync(insideProject(cropSourcesFile(set)), { force: true });
  replaceFolder(outputPath, freshPath);
  storeJSONData({ key: cropKey, crops: cropSources }, cropSourcesFile(set));
  cache.save();
  storeJSONData(predictions, PREDICTIONS_FILE);
  say(`${set}: ${crops} faces cut out of ${pictures} pictures of ${labels.length} classes`
    + ` (${detected} detected, ${pictures - detected} known from an earlier build)`);
  leftOut.report();
  return crops;
}

async function main(argv) {
  const { detect, set } = parseArguments(argv);
  const imagesPath = path.join('.', 'images', set);
  const classes = getClasses(imagesPath);
  if (detect) {
    const crops = await detectAndCrop(imagesPath, set, classes);
    if (crops === 0) {
      console.error(`${imagesPath}: no face could be cut out of any picture, so there is nothing to train on`);
      process.exitCode = 1;
    }
  } else {
    checkStoredPredictions(readJSONData(PREDICTIONS_FILE));
  }
  storeJSONData(classMap(classes), CLASS_MAP_FILE);
}

if (require.main === module) {
  main(process.argv.slice(2)).catch((error) => {
    console.error(error.message);
    process.exitCode = 1;
  });
}

module.exports = { parseArguments, classMap, checkStoredPredictions };
