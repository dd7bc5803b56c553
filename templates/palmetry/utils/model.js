// The hand app's detector and the features the engine takes from its result.
import { WORKER_URL } from './constants.js';
import './pose-features.js';

export const handDetection = {
  subject: 'hand',
  workerUrl: WORKER_URL,
  loadInPage: async () => (await import('./hand-detector.js')).loadHandDetector(),
  // Landmarks 1 to 20 of the first hand relative to its box; null without a hand.
  features: (hands) => globalThis.poseFeatures.handFeatures(hands),
};
