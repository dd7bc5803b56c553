// The hand and body detectors of the pose dataset generators, run in Node on
// TensorFlow.js's WebAssembly back end with the weights the app carries in
// lib/, so that the generator and the app see the same detections.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL, fileURLToPath } = require('url');
const { requirePackage } = require('./fs');
const { fileModelHandler, useWasmBackend } = require('./images');
const {
  HAND_DETECTOR_SETTINGS, BODY_MODEL_FILE, detectHands, handDetector, poseFromDetection,
} = require('./pose-features');

const LIBRARY_FOLDER = path.resolve('lib');
const DETECTOR_FOLDER = path.join(LIBRARY_FOLDER, 'models');

// A file of an installed package that the package's exports do not name.
function packageFile(name, file) {
  let main;
  try {
    main = require.resolve(name);
  } catch (error) {
    if (error.code !== 'MODULE_NOT_FOUND') throw error;
    const root = path.parse(process.cwd()).root;
    main = require.resolve(path.join(root, 'bin', 'JavaScript', 'nodejs', 'node_modules', name));
  }
  return path.join(path.dirname(main), file);
}

// The hand detector fetches its model files by address; Node's fetch refuses
// file:// addresses, so those inside the detector folder are read here.
function serveDetectorFiles() {
  const networkFetch = globalThis.fetch;
  globalThis.fetch = async (input, init) => {
    const address = typeof input === 'string' ? input : input.url;
    if (!address.startsWith('file:')) return networkFetch(input, init);
    const file = fileURLToPath(address);
    if (path.dirname(file) !== DETECTOR_FOLDER) throw new Error(`${file}: not a detector model file`);
    return new Response(fs.readFileSync(file), { status: 200 });
  };
}

// Returns { detect(tensor) }: the hands found in a picture tensor of 360 x 480 x 3.
async function loadHandDetector() {
  await useWasmBackend(LIBRARY_FOLDER);
  serveDetectorFiles();
  // Its package exports only its default build; the WebAssembly one is beside it.
  const { Human } = require(packageFile('@vladmandic/human', 'human.node-wasm.js'));
  const human = new Human({
    ...HAND_DETECTOR_SETTINGS,
    backend: 'wasm',
    wasmPath: `${LIBRARY_FOLDER}${path.sep}`,
    modelBasePath: `${pathToFileURL(DETECTOR_FOLDER).href}/`,
  });
  await human.load();
  const detector = handDetector(human);
  return { detect: (tensor) => detectHands(detector, tensor) };
}

// Returns { detect(tensor) }: the body pose in a picture tensor.
async function loadBodyDetector() {
  await useWasmBackend(LIBRARY_FOLDER);
  const poseDetection = requirePackage('@tensorflow-models/pose-detection');
  const detector = await poseDetection.createDetector(poseDetection.SupportedModels.MoveNet, {
    modelType: poseDetection.movenet.modelType.SINGLEPOSE_LIGHTNING,
    modelUrl: fileModelHandler(path.join(DETECTOR_FOLDER, BODY_MODEL_FILE)),
    enableSmoothing: false,
  });
  return {
    detect: async (tensor) => {
      // MoveNet would look for the body where the last picture had it.
      detector.reset();
      return poseFromDetection(await detector.estimatePoses(tensor));
    },
  };
}

module.exports = { loadHandDetector, loadBodyDetector };
