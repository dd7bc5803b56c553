// The worker side of the pose apps' detector: the detector is loaded and
// warmed up on the picture the page sends with "initialize", then detects
// on every "predict" (protocol in worker-client.js).
import { serveRequests } from './worker-host.js';

// loadDetector() -> { detect(imageData) } with a result the page can receive.
export function serveDetector(loadDetector) {
  let detector = null;
  serveRequests({
    initialize: async ({ imageData }) => {
      const loaded = await loadDetector();
      // The first detection compiles and allocates what every later one uses.
      await loaded.detect(imageData);
      detector = loaded;
      return {};
    },
    predict: (imageData) => {
      if (!detector) throw new Error('the detector is not loaded');
      return detector.detect(imageData);
    },
  });
}
