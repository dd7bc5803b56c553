// Timing and files of the body pose app.
export const VIDEO_INFERENCE_INTERVAL = 2000;
export const WORKER_URL = new URL('./posenet.js', import.meta.url);
