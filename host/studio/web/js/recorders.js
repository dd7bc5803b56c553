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

export async function recordSecond() {
  const stream = await navigator.mediaDevices.getUserMedia({ audio: true, video: false });
  try {
    const recorder = new MediaRecorder(stream);
    const chunks = [];
    recorder.addEventListener('dataavailable', (event) => chunks.push(event.data));
    const stopped = new Promise((resolve) => recorder.addEventListener('stop', resolve, { once: true }));
    recorder.start();
    // A little more than a second: the encoder's start costs some samples.
    await new Promise((resolve) => setTimeout(resolve, SOUND_SECONDS * 1000 + 150));
    recorder.stop();
    await stopped;
    const samples = await toMono16k(new Blob(chunks, { type: recorder.mimeType }));
    return new File([encodeWav(samples, SOUND_RATE)], recordingName('microphone', 'wav'), { type: 'audio/wav' });
  } finally {
    stream.getTracks().forEach((track) => track.stop());
  }
}
