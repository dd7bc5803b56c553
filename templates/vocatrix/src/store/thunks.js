// The speech app's slice and thunks.
import { AUDIO_FIELDS, record as timedRecord } from './audio.js';
import {
  createClassificationReducer,
  loadClassificationModel as loadWith,
  predict as predictWith,
} from './classification.js';
import { loadModel, predictAudio } from '../utils/model.js';

export const RECORDING_MILLISECONDS = 950;

export const classificationReducer = createClassificationReducer(AUDIO_FIELDS);
export const loadClassificationModel = (ready) => loadWith(loadModel, ready);
export const predict = ({ audio, model }) => predictWith(() => predictAudio(model, audio));
export const record = () => timedRecord(RECORDING_MILLISECONDS);
