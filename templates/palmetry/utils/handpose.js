// The hand detector's worker: the page stays responsive while it detects.
import { loadHandDetector } from './hand-detector.js';
import { serveDetector } from './pose-worker.js';

serveDetector(loadHandDetector);
