// The body detector of the app, in its worker or (Firefox) in the page: the
// detector family and weights of the dataset generator (MoveNet), on the
// WebAssembly back end as there, so that the app sees the poses the model
// learnt from.
import '../lib/tf.min.js';
import '../lib/tf-backend-wasm.min.js';
import '../lib/pose-detection.min.js';
import './pose-features.js';

const {
  BODY_MODEL_FILE, poseFromDetection, bodyBox, adjacentKeyPoints,
} = globalThis.poseFeatures;
const LIBRARY_FOLDER = new URL('../lib/', import.meta.url).href;

async function useBackend() {
  tf.wasm.setWasmPaths(LIBRARY_FOLDER);
  for (const name of ['wasm', 'cpu']) {
    if (await tf.setBackend(name).catch(() => false)) {
      await tf.ready();
      return;
    }
  }
  throw new Error('TensorFlow.js has no back end that works here');
}

// Returns { detect(imageData) -> { prediction, boundingBox, adjacentKeyPoints } }.
export async function loadBodyDetector() {
  await useBackend();
  const detector = await poseDetection.createDetector(poseDetection.SupportedModels.MoveNet, {
    modelType: poseDetection.movenet.modelType.SINGLEPOSE_LIGHTNING,
    modelUrl: `${LIBRARY_FOLDER}models/${BODY_MODEL_FILE}`,
    enableSmoothing: false,
  });
  return {
    detect: async (imageData) => {
      // MoveNet would look for the body where the last picture had it.
      detector.reset();
      const prediction = poseFromDetection(await detector.estimatePoses(imageData));
      return {
        prediction,
        boundingBox: bodyBox(prediction.keypoints),
        adjacentKeyPoints: adjacentKeyPoints(prediction.keypoints, 0),
      };
    },
  };
}
