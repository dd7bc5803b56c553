// The chat bot's slice and thunks: the list of messages, and one answer per
// question after the typing indicator has shown for a moment.
import {
  createClassificationReducer,
  loadClassificationModel as loadWith,
  setField,
  setResult,
  toggleModelIsPredicting,
} from './classification.js';
import { loadModel, predictText } from '../utils/model.js';

export const ADD_MESSAGE = 'classification/ADD_MESSAGE';
export const ANSWER_DELAY_MS = 1500;
export const USER = { id: 1, name: 'user' };
export const CHATBOT = { id: 2, name: 'chatbot' };
export const INITIAL_MESSAGES = [
  { type: 'notification', text: 'Chatbot has joined the conversation', timestamp: 1578366389250 },
];

const addMessage = setField(ADD_MESSAGE);
const baseReducer = createClassificationReducer({ [ADD_MESSAGE]: ['messages', INITIAL_MESSAGES] });

// ADD_MESSAGE appends its message; every other action replaces its field.
export function classificationReducer(state, action) {
  if (action.type === ADD_MESSAGE && state) return { ...state, messages: [...state.messages, action.data] };
  return baseReducer(state, action);
}

export const loadClassificationModel = () => loadWith(loadModel);

const textMessage = (author, text) => ({ author, type: 'text', text, timestamp: Date.now() });
const wait = (milliseconds) => new Promise((resolve) => { setTimeout(resolve, milliseconds); });

// The typing indicator stays on until the latest question has its answer.
let latestQuestion = 0;

export const predict = ({ text, model }) => async (dispatch) => {
  const ticket = ++latestQuestion;
  dispatch(toggleModelIsPredicting(true));
  dispatch(addMessage(textMessage(USER, text)));
  await wait(ANSWER_DELAY_MS);
  const start = performance.now();
  try {
    const result = await predictText(model, text);
    dispatch(setResult(result));
    dispatch(addMessage(textMessage(CHATBOT, result.answer)));
    console.log('model predicting time: ', (performance.now() - start) / 1000);
  } catch (error) {
    dispatch(addMessage(textMessage(CHATBOT, `Something went wrong: ${error.message ?? error}`)));
  } finally {
    if (ticket === latestQuestion) dispatch(toggleModelIsPredicting(false));
  }
};
