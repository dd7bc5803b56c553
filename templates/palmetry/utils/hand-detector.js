// The hand detector of the app, in its worker or (Firefox) in the page: the
// detector family and weights of the dataset generator, on the WebAssembly
// back end as there, so that the app sees the hands the model learnt from.
import { Human } from '../lib/human.esm.js';
import './pose-features.js';

const { HAND_DETECTOR_SETTINGS, detectHands } = globalThis.poseFeatures;
const LIBRARY_FOLDER = new URL('../lib/', import.meta.url).href;
// In a page isolated across origins TensorFlow.js takes its threaded
// WebAssembly build, with half the logical cores (at most 4) as threads: one
// below four cores. That build starts eight workers at load and pays for its
// atomics all the same, so with one thread the plain build is taken. (Two
// threads forced on two cores made each picture take 3 to 5 times as long
// while other programs ran: the threads wait for each other spinning.)
const CORES_FOR_TWO_THREADS = 4;

// Returns { detect(imageData) -> list of hands }.
export async function loadHandDetector() {
  const human = new Human({
    ...HAND_DETECTOR_SETTINGS,
    backend: 'wasm',
    wasmPath: LIBRARY_FOLDER,
    modelBasePath: `${LIBRARY_FOLDER}models/`,
  });
  if (!(navigator.hardwareConcurrency >= CORES_FOR_TWO_THREADS)) {
    human.tf.env().set('WASM_HAS_MULTITHREAD_SUPPORT', false);
  }
  await human.load();
  return {
    detect: async (imageData) => {
      const input = human.tf.browser.fromPixels(imageData);
      try {
        return await detectHands(human, input);
      } finally {
        input.dispose();
      }
    },
  };
}
