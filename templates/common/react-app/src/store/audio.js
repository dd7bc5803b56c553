// The audio apps' part of the `classification` slice: the recording flag
// that drives the microphone recorder.
import { setField } from './classification.js';

export const TOGGLE_AUDIO_IS_RECORDING = 'classification/TOGGLE_AUDIO_IS_RECORDING';
export const AUDIO_FIELDS = { [TOGGLE_AUDIO_IS_RECORDING]: ['audioIsRecording', false] };
export const toggleAudioIsRecording = setField(TOGGLE_AUDIO_IS_RECORDING);

// A timed recording: on at once, off after `milliseconds`, which stops the
// recorder; a press while one runs changes nothing.
export const record = (milliseconds) => (dispatch, getState) => {
  if (getState().classification.audioIsRecording) return;
  dispatch(toggleAudioIsRecording(true));
  setTimeout(() => dispatch(toggleAudioIsRecording(false)), milliseconds);
};
