// Body pose classification page: the body detector, its features and the engine.
import { VIDEO_INFERENCE_INTERVAL } from './utils/constants.js';
import { bodyDetection } from './utils/model.js';
import { startPosePage } from './utils/pose-page.js';
import { drawBodyResult } from './utils/visualisation.js';

startPosePage({ ...bodyDetection, draw: drawBodyResult, interval: VIDEO_INFERENCE_INTERVAL });
