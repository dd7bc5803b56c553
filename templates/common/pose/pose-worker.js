// The worker side of the pose apps' detector: the detector is loaded and
// warmed up on the picture the page sends with "initialize", then detects
// on every "predict" (protocol in worker-client.js).
import { serveRequests } from './worker-host.js';

// The first detections compile and allocate what every later one uses; one
// is not enough for the hand detector's two networks to settle.
const WARM_UP_RUNS = 3;

// loadDetector() -> { detect(imageData) } with a result the page can receive.
export function serveDetector(loadDetector) {
  let detector = null;
  serveRequests({
    initialize: async ({ imageData }) => {
      const loaded = await loadDetector();
      for (let run = 0; run < WARM_UP_RUNS; run += 1) await loaded.detect(imageData);
      detector = loaded;
      return {};
    },
    predict: (imageData) => {
      if (!detector) throw new Error('the detector is not loaded');
      return detector.detect(imageData);
    },
  });
}
