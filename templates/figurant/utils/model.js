// The body app's detector and the features the engine takes from its result.
import { WORKER_URL } from './constants.js';
import './pose-features.js';

export const bodyDetection = {
  subject: 'body',
  workerUrl: WORKER_URL,
  loadInPage: async () => (await import('./body-detector.js')).loadBodyDetector(),
  // Keypoints 5 to 16 relative to the box of all 17; null unless the pose scores above 0.
  features: ({ prediction }) => globalThis.poseFeatures.bodyFeatures(prediction),
};
