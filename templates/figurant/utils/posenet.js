// The body detector's worker: the page stays responsive while it detects.
import { loadBodyDetector } from './body-detector.js';
import { serveDetector } from './pose-worker.js';

serveDetector(loadBodyDetector);
