// Folder walking, image loading and detector model loading of the dataset
// generators.
'use strict';

const fs = require('fs');
const path = require('path');
const { readJSONData, requirePackage } = require('./fs');

// Listing order differs between file systems; sorting by code unit gives the
// order the training step's class map uses on every platform.
function sortedEntries(folder) {
  let entries;
  try {
    entries = fs.readdirSync(folder, { withFileTypes: true });
  } catch (error) {
    throw new Error(`${folder}: cannot be listed: ${error.message}`);
  }
  return entries.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

function classFolders(folder) {
  return sortedEntries(folder).filter((entry) => entry.isDirectory()).map((entry) => entry.name);
}

function getClasses(folder) {
  const classes = {};
  classFolders(folder).forEach((name, index) => {
    classes[name] = index;
  });
  return classes;
}

function classFiles(folder, label) {
  return sortedEntries(path.join(folder, label)).map((entry) => entry.name);
}

// A picture's bytes as an int32 tensor of height x width x 3 (RGB): at full
// size, or scaled bilinearly to height x width. `file` names it in errors.
async function decodeImage(bytes, file, withOriginalSize = false, height = 360, width = 480) {
  const tf = requirePackage('@tensorflow/tfjs');
  const sharp = requirePackage('sharp');
  let decoded;
  try {
    decoded = await sharp(bytes).removeAlpha().toColourspace('srgb').raw()
      .toBuffer({ resolveWithObject: true });
  } catch (error) {
    throw new Error(`${file}: cannot be decoded as an image: ${error.message}`);
  }
  const { data, info } = decoded;
  const image = tf.tensor3d(new Int32Array(data), [info.height, info.width, info.channels], 'int32');
  // Scaling to the size a picture has already would give back every pixel as it is.
  if (withOriginalSize || (info.height === height && info.width === width)) return image;
  const resized = tf.tidy(() => tf.image.resizeBilinear(image, [height, width]).round().toInt());
  image.dispose();
  return resized;
}

async function loadImage(file, withOriginalSize = false, height = 360, width = 480) {
  return decodeImage(file, file, withOriginalSize, height, width);
}

// Node's fetch refuses file:// addresses, so a model is handed to the
// TensorFlow.js loaders through an IO handler that reads the files itself.
function fileModelHandler(modelJsonPath) {
  return {
    load: async () => {
      const model = readJSONData(modelJsonPath);
      const folder = path.dirname(modelJsonPath);
      const weightSpecs = [];
      const buffers = [];
      for (const group of model.weightsManifest || []) {
        weightSpecs.push(...group.weights);
        for (const shard of group.paths) {
          if (path.basename(shard) !== shard) throw new Error(`${modelJsonPath}: weight file ${shard} lies outside its folder`);
          buffers.push(fs.readFileSync(path.join(folder, shard)));
        }
      }
      const weights = Buffer.concat(buffers);
      return {
        modelTopology: model.modelTopology,
        format: model.format,
        generatedBy: model.generatedBy,
        convertedBy: model.convertedBy,
        signature: model.signature,
        userDefinedMetadata: model.userDefinedMetadata,
        modelInitializer: model.modelInitializer,
        weightSpecs,
        weightData: weights.buffer.slice(weights.byteOffset, weights.byteOffset + weights.length),
      };
    },
  };
}

// Detectors run on TensorFlow.js's WebAssembly back end, as in the app's
// browsers, from the files the project keeps in lib/: it installs offline
// with the rest of TensorFlow.js and runs a detector ten times faster than
// the plain JavaScript back end.
async function useWasmBackend(libraryFolder = path.resolve('lib')) {
  const tf = requirePackage('@tensorflow/tfjs');
  const wasm = requirePackage('@tensorflow/tfjs-backend-wasm');
  wasm.setWasmPaths(`${libraryFolder}${path.sep}`);
  if (!(await tf.setBackend('wasm'))) throw new Error('the WebAssembly back end of TensorFlow.js does not start');
  await tf.ready();
  return tf;
}

module.exports = {
  classFolders,
  getClasses,
  classFiles,
  decodeImage,
  loadImage,
  fileModelHandler,
  useWasmBackend,
};
