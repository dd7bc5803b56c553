// Timing and files of the hand pose app.
export const VIDEO_INFERENCE_INTERVAL = 1000;
export const WORKER_URL = new URL('./handpose.js', import.meta.url);
