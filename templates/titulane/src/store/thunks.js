// The headline app's slice and thunks: the text in the box, and its class.
import {
  createClassificationReducer,
  loadClassificationModel as loadWith,
  predict as predictWith,
  setField,
} from './classification.js';
import { loadModel, predictText } from '../utils/model.js';

export const SET_HEADLINE = 'classification/SET_HEADLINE';
export const SAMPLE_HEADLINE = 'Scientists discover a rare mineral in Antarctica';

export const setHeadline = setField(SET_HEADLINE);
export const classificationReducer = createClassificationReducer({ [SET_HEADLINE]: ['headline', SAMPLE_HEADLINE] });
export const loadClassificationModel = () => loadWith(loadModel);
export const predictHeadline = ({ text, model }) => predictWith(() => predictText(model, text));
