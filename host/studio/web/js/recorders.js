// Examples recorded in the page: camera snapshots as JPEG pictures, and one
// second from the microphone as a 16 kHz mono WAV file.
import { encodeWav } from './wav.js';

const SOUND_RATE = 16000;
const SOUND_SECONDS = 1;

// A name no earlier recording of this page has: kind, time and a counter.
let counter = 0;
export function recordingName(kind, extension, now = new Date()) {
  counter += 1;
  const stamp = now.toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
  return `${kind}-${stamp}-${counter}.${extension}`;
}

// The page has one camera stream at a time; it is closed when the view that
// shows it goes (another class, the start page) and when the page is left,
// so that the camera's light goes out.
let cameraStream = null;

export function closeCamera() {
  if (cameraStream) cameraStream.getTracks().forEach((track) => track.stop());
  cameraStream = null;
}

window.addEventListener('pagehide', closeCamera);

export async function openCamera(video) {
  closeCamera();
  const stream = await navigator.mediaDevices.getUserMedia({ video: true, audio: false });
  cameraStream = stream;
  video.srcObject = stream;
  await video.play();
  return () => {
    if (cameraStream === stream) closeCamera();
  };
}

export function snapshot(video) {
  const canvas = document.createElement('canvas');
  canvas.width = video.videoWidth;
  canvas.height = video.videoHeight;
  canvas.getContext('2d').drawImage(video, 0, 0);
  return new Promise((resolve, reject) => canvas.toBlob((blob) => (blob ? resolve(new File([blob],
    recordingName('camera', 'jpg'), { type: 'image/jpeg' })) : reject(new Error('the camera gave no picture'))),
  'image/jpeg', 0.92));
}

// The browser resamples the recording to the rate of the decoding context.
async function toMono16k(blob) {
  const context = new OfflineAudioContext(1, SOUND_RATE * SOUND_SECONDS, SOUND_RATE);
  const decoded = await context.decodeAudioData(await blob.arrayBuffer());
  const source = context.createBufferSource();
  source.buffer = decoded;
  source.connect(context.destination);
  source.start();
  const rendered = await context.startRendering();
  return rendered.getChannelData(0);
}

// The loudness of the samples as the apps measure a frame's: the root mean
// square, full scale 1.
export function rootMeanSquare(samples) {
  let sum = 0;
  for (const sample of samples) sum += sample * sample;
  return samples.length ? Math.sqrt(sum / samples.length) : 0;
}

// Below this (dB of full scale) in its loudest frame of 25 ms the apps hear
// nothing in a clip (QUIETEST_SOUND_DB and LEVEL_FRAME of the build's sound
// evaluation).
export const QUIET_DB = -50;
const LEVEL_FRAME = SOUND_RATE / 40;

// The loudness of the loudest frame of 16 kHz samples.
export function loudestFrame(samples) {
  let loudest = 0;
  for (let at = 0; at + LEVEL_FRAME <= samples.length; at += LEVEL_FRAME) {
    loudest = Math.max(loudest, rootMeanSquare(samples.subarray(at, at + LEVEL_FRAME)));
  }
  return loudest;
}

// Calls `onLevel(level)` with the stream's loudness every animation frame
// until the returned function is called.
function followLevel(stream, onLevel) {
  const context = new AudioContext();
  const analyser = context.createAnalyser();
  analyser.fftSize = 1024;
  context.createMediaStreamSource(stream).connect(analyser);
  const samples = new Float32Array(analyser.fftSize);
  let frame = 0;
  const measure = () => {
    analyser.getFloatTimeDomainData(samples);
    onLevel(rootMeanSquare(samples));
    frame = requestAnimationFrame(measure);
  };
  measure();
  return () => {
    cancelAnimationFrame(frame);
    context.close();
  };
}

// One second from the microphone as a WAV file, with the loudness of its
// loudest frame; `onProgress({ level, share })` hears the loudness and the
// share of the second recorded as it goes.
export async function recordSecond(onProgress = () => {}) {
  const stream = await navigator.mediaDevices.getUserMedia({ audio: true, video: false });
  let stopLevel = () => {};
  try {
    const recorder = new MediaRecorder(stream);
    const chunks = [];
    recorder.addEventListener('dataavailable', (event) => chunks.push(event.data));
    const stopped = new Promise((resolve) => recorder.addEventListener('stop', resolve, { once: true }));
    recorder.start();
    const started = performance.now();
    stopLevel = followLevel(stream, (level) => onProgress({
      level, share: Math.min(1, (performance.now() - started) / (SOUND_SECONDS * 1000)),
    }));
    // A little more than a second: the encoder's start costs some samples.
    await new Promise((resolve) => setTimeout(resolve, SOUND_SECONDS * 1000 + 150));
    recorder.stop();
    await stopped;
    const samples = await toMono16k(new Blob(chunks, { type: recorder.mimeType }));
    const file = new File([encodeWav(samples, SOUND_RATE)], recordingName('microphone', 'wav'), { type: 'audio/wav' });
    return { file, loudest: loudestFrame(samples) };
  } finally {
    stopLevel();
    stream.getTracks().forEach((track) => track.stop());
  }
}
