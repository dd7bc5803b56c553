// The worker side of the pose apps' detector: the detector is loaded and
// warmed up on the picture the page sends with "initialize" until its
// detections take steady time, then detects on every "predict" (protocol in
// worker-client.js).
import { warmUp } from './warm-up.js';
import { serveRequests } from './worker-host.js';

// loadDetector() -> { detect(imageData) } with a result the page can receive.
export function serveDetector(loadDetector) {
  let detector = null;
  serveRequests({
    initialize: async ({ imageData }) => {
      const loaded = await loadDetector();
      await warmUp(() => loaded.detect(imageData));
      detector = loaded;
      return {};
    },
    predict: (imageData) => {
      if (!detector) throw new Error('the detector is not loaded');
      return detector.detect(imageData);
    },
  });
}
