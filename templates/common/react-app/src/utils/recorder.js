// Records the microphone into a 16 kHz mono WAV file.
import { decodeSound, SAMPLE_RATE } from './audio.js';
import { encodeWav } from './wav.js';

export const NO_MICROPHONE = 'The microphone cannot be used: allow it for this page, or choose a sound file.';

// Resolves to { stop() } once recording runs; stop() resolves to the object
// URL of the WAV recording.
export async function startRecording() {
  let stream;
  try {
    stream = await navigator.mediaDevices.getUserMedia({ audio: { channelCount: 1 } });
  } catch {
    throw new Error(NO_MICROPHONE);
  }
  const recorder = new MediaRecorder(stream);
  const parts = [];
  recorder.addEventListener('dataavailable', (event) => parts.push(event.data));
  const stopped = new Promise((resolve) => recorder.addEventListener('stop', resolve, { once: true }));
  recorder.start();
  return {
    async stop() {
      recorder.stop();
      await stopped;
      stream.getTracks().forEach((track) => track.stop());
      const recorded = await new Blob(parts, { type: recorder.mimeType }).arrayBuffer();
      const samples = await decodeSound(recorded);
      return URL.createObjectURL(new Blob([encodeWav(samples, SAMPLE_RATE)], { type: 'audio/wav' }));
    },
  };
}
