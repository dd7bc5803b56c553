// Sizes, timing and addresses of the emotion classification app.
export const FRAME_WIDTH = 480;
export const FRAME_HEIGHT = 360;
export const VIDEO_INFERENCE_INTERVAL = 2000;
// Pictures reach the detector at most this long on their longer side: the
// features are relative to the face box, so the scale does not change them,
// and a phone photo would otherwise cost tens of megabytes per prediction.
export const MAX_PICTURE_SIDE = 1280;

// Relative to the app's folder.
export const CLASS_MAP_URL = './model/model_info.json';
export const WARMUP_PICTURE_URL = './warmup.jpg';
export const WORKER_URL = './utils/facemesh-worker.js';
export const LIBRARY_FOLDER = './lib/';
export const FACE_DETECTOR_URL = './lib/face-detector/facemesh-detection-short.json';
export const LANDMARK_MODEL_URL = './lib/facemesh/facemesh.json';
export const ANNOTATIONS_URL = './utils/annotations.json';
