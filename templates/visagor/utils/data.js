// The face detector of the dataset generator and the face crops it writes;
// folder walking and image loading come from images.js.
'use strict';

const fs = require('fs');
const path = require('path');
const {
  insideProject, readJSONData, requirePackage, writeFileAtomic,
} = require('./fs');
const {
  decodeImage, fileModelHandler, getClasses, useWasmBackend,
} = require('./images');
const { roundFaceBox } = require('./face-box');

const FACE_DETECTOR_PATH = './lib/face-detector/facemesh-detection-short.json';
const FACE_DETECTOR_SETTINGS = { maxFaces: 1 };
const CROP_SIZE = 192;

async function loadFaceDetector(modelJsonPath = FACE_DETECTOR_PATH) {
  const blazeface = requirePackage('@tensorflow-models/blazeface');
  await useWasmBackend();
  return blazeface.load({ ...FACE_DETECTOR_SETTINGS, modelUrl: fileModelHandler(modelJsonPath) });
}

// What makes the face detector's results: its model files and settings.
function faceDetectorFiles(modelJsonPath = FACE_DETECTOR_PATH) {
  const model = readJSONData(modelJsonPath);
  const shards = (model.weightsManifest || []).flatMap((group) => group.paths);
  return { files: [modelJsonPath, ...shards.map((shard) => path.join(path.dirname(modelJsonPath), shard))], settings: FACE_DETECTOR_SETTINGS };
}

// The face detector as the generator's pipeline runs it: pictures at full
// size, the faces found as plain data.
async function faceDetection() {
  const detector = await loadFaceDetector();
  return {
    prepare: (bytes, file) => decodeImage(bytes, file, true),
    detect: async (tensor) => {
      try {
        return await detector.estimateFaces(tensor, false);
      } finally {
        tensor.dispose();
      }
    },
  };
}

function cropArea(face, imageWidth, imageHeight) {
  const box = roundFaceBox(face);
  const values = [box.left, box.top, box.width, box.height];
  if (values.some((v) => !Number.isFinite(v))) throw new Error('face box is not a number');
  if (box.left < 0 || box.top < 0) throw new Error(`face box starts outside the image at (${box.left}, ${box.top})`);
  if (box.width <= 0 || box.height <= 0) throw new Error(`face box rounds to ${box.width} x ${box.height} pixels`);
  if (box.left + box.width > imageWidth || box.top + box.height > imageHeight) {
    throw new Error(`face box ${box.width} x ${box.height} at (${box.left}, ${box.top}) reaches beyond the ${imageWidth} x ${imageHeight} image`);
  }
  return box;
}

const OUTPUT_FORMATS = {
  '.jpg': 'jpeg', '.jpeg': 'jpeg', '.jpe': 'jpeg', '.png': 'png', '.webp': 'webp',
  '.gif': 'gif', '.tif': 'tiff', '.tiff': 'tiff', '.avif': 'avif',
};

// Returns null when the crop is written, else why it could not be made.
async function cropImageAndSave(sourcePath, label, file, outputPath, face) {
  const sharp = requirePackage('sharp');
  const source = path.join(sourcePath, label, file);
  const targetFolder = path.join(outputPath, label);
  console.log(`${source} ${targetFolder}`);
  try {
    const image = sharp(source);
    const { width, height, format } = await image.metadata();
    const area = cropArea(face, width, height);
    const outputFormat = OUTPUT_FORMATS[path.extname(file).toLowerCase()] || format;
    const data = await image.extract(area).resize(CROP_SIZE, CROP_SIZE, { fit: 'fill' })
      .toFormat(outputFormat).toBuffer();
    const folder = insideProject(targetFolder);
    fs.mkdirSync(folder, { recursive: true });
    writeFileAtomic(path.join(folder, file), data);
    console.log('Image cropped and saved');
    return null;
  } catch (error) {
    console.log('An error occured', error.message);
    return error.message;
  }
}

module.exports = {
  getClasses,
  loadFaceDetector,
  faceDetectorFiles,
  faceDetection,
  CROP_SIZE,
  cropArea,
  cropImageAndSave,
};
