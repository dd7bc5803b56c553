// Hand pose classification page: the hand detector, its features and the engine.
import { VIDEO_INFERENCE_INTERVAL } from './utils/constants.js';
import { handDetection } from './utils/model.js';
import { startPosePage } from './utils/pose-page.js';
import { drawHandResult } from './utils/visualisation.js';

startPosePage({ ...handDetection, draw: drawHandResult, interval: VIDEO_INFERENCE_INTERVAL });
