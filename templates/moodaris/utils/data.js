// The face mesh detector of the emotion dataset generator, and the feature
// rows made from its stored results.
'use strict';

const { requirePackage } = require('./fs');
const { fileModelHandler } = require('./images');
const { includedPoints, faceFeatures } = require('./mesh-features');

const FACE_DETECTOR_PATH = './lib/face-detector/facemesh-detection-short.json';
const LANDMARK_MODEL_PATH = './lib/facemesh/facemesh.json';
const LABEL_VALUE = 100;

// The WebAssembly back end, as in the app's worker: the same numbers on both
// sides, and ten times the speed of the plain CPU back end in Node.
async function useWasmBackend() {
  const tf = requirePackage('@tensorflow/tfjs');
  requirePackage('@tensorflow/tfjs-backend-wasm');
  await tf.setBackend('wasm');
  await tf.ready();
  return tf;
}

// The face mesh detector (at most one face); see detectSettled in
// mesh-features.js for how it is called.
async function loadFaceMeshDetector({
  detectorPath = FACE_DETECTOR_PATH, landmarkPath = LANDMARK_MODEL_PATH,
} = {}) {
  await useWasmBackend();
  const detection = requirePackage('@tensorflow-models/face-landmarks-detection');
  const detector = await detection.createDetector(detection.SupportedModels.MediaPipeFaceMesh, {
    runtime: 'tfjs',
    maxFaces: 1,
    refineLandmarks: false,
    detectorModelUrl: fileModelHandler(detectorPath),
    landmarkModelUrl: fileModelHandler(landmarkPath),
  });
  return detector;
}

// Feature rows from a predictions array (one array of entries per class, an
// entry being the faces of one detector call): the features of the first
// face of every entry that holds one, then one label column per class with
// LABEL_VALUE at the class index.
function convertRawResultToTrainData(rawResult, annotations) {
  const points = includedPoints(annotations);
  const classCount = rawResult.length;
  const rows = [];
  rawResult.forEach((entries, classIndex) => {
    for (const faces of entries) {
      if (!Array.isArray(faces) || faces.length === 0) continue;
      const features = faceFeatures(faces[0], points);
      if (features === null) continue;
      const labels = new Array(classCount).fill(0);
      labels[classIndex] = LABEL_VALUE;
      rows.push([...features, ...labels]);
    }
  });
  return rows;
}

module.exports = { loadFaceMeshDetector, convertRawResultToTrainData };
