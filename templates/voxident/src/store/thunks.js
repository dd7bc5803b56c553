// The speaker app's slice and thunks.
import { AUDIO_FIELDS } from './audio.js';
import {
  createClassificationReducer,
  loadClassificationModel as loadWith,
  predict as predictWith,
} from './classification.js';
import { loadModel, predictAudio } from '../utils/model.js';

export const classificationReducer = createClassificationReducer(AUDIO_FIELDS);
export const loadClassificationModel = (ready) => loadWith(loadModel, ready);
export const predict = ({ audio, model }) => predictWith(() => predictAudio(model, audio));
