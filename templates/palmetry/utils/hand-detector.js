// The hand detector of the app, in its worker or (Firefox) in the page: the
// detector family and weights of the dataset generator, on the WebAssembly
// back end as there, so that the app sees the hands the model learnt from.
import { Human } from '../lib/human.esm.js';
import './pose-features.js';

const { HAND_DETECTOR_SETTINGS, detectHands, handDetector } = globalThis.poseFeatures;
const LIBRARY_FOLDER = new URL('../lib/', import.meta.url).href;

// Returns { detect(imageData) -> list of hands }.
export async function loadHandDetector() {
  const human = new Human({
    ...HAND_DETECTOR_SETTINGS,
    backend: 'wasm',
    wasmPath: LIBRARY_FOLDER,
    modelBasePath: `${LIBRARY_FOLDER}models/`,
  });
  await human.load();
  const detector = handDetector(human);
  return {
    detect: async (imageData) => {
      const input = human.tf.browser.fromPixels(imageData);
      try {
        return await detectHands(detector, input);
      } finally {
        input.dispose();
      }
    },
  };
}
