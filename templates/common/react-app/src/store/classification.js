// The `classification` slice that every React app keeps: its action types,
// the reducer and the two thunks that load the models and classify an input.
// An app adds its own fields with the action type that replaces each.

export const TOGGLE_MODEL_IS_LOADING = 'classification/TOGGLE_MODEL_IS_LOADING';
export const TOGGLE_MODEL_IS_PREDICTING = 'classification/TOGGLE_MODEL_IS_PREDICTING';
export const SET_RESULT = 'classification/SET_RESULT';
export const SET_MODEL = 'classification/SET_MODEL';
// What the page tells the user: why the app could not start, or why an input
// gave no result. A failure that shows nothing looks like a hung app.
export const SET_MESSAGE = 'classification/SET_MESSAGE';

const BASE_FIELDS = {
  [TOGGLE_MODEL_IS_LOADING]: ['modelIsLoading', false],
  [TOGGLE_MODEL_IS_PREDICTING]: ['modelIsPredicting', false],
  [SET_RESULT]: ['result', null],
  [SET_MODEL]: ['model', null],
  [SET_MESSAGE]: ['message', null],
};

// Each action carries its field's new value in `data`.
export const setField = (type) => (data) => ({ type, data });
export const toggleModelIsLoading = setField(TOGGLE_MODEL_IS_LOADING);
export const toggleModelIsPredicting = setField(TOGGLE_MODEL_IS_PREDICTING);
export const setResult = setField(SET_RESULT);
export const setModel = setField(SET_MODEL);
export const setMessage = setField(SET_MESSAGE);

// appFields: { [actionType]: [fieldName, initialValue] } of the app's own fields.
export function createClassificationReducer(appFields = {}) {
  const fields = { ...BASE_FIELDS, ...appFields };
  const initialState = Object.fromEntries(Object.values(fields));
  return function classification(state = initialState, action) {
    const field = fields[action.type];
    return field ? { ...state, [field[0]]: action.data } : state;
  };
}

function seconds(start) {
  return (performance.now() - start) / 1000;
}

// loadModel() resolves to whatever the app's predictions need; the page stays
// loading until `ready` (the offline copy, say) has resolved too.
export const loadClassificationModel = (loadModel, ready = null) => async (dispatch) => {
  dispatch(toggleModelIsLoading(true));
  const start = performance.now();
  try {
    const [model] = await Promise.all([loadModel(), ready]);
    dispatch(setModel(model));
    console.log('model loading time: ', seconds(start));
  } catch (error) {
    dispatch(setMessage(`The app could not start: ${error.message ?? error}`));
  } finally {
    dispatch(toggleModelIsLoading(false));
  }
};

// Only the latest input's answer is shown: an earlier, slower prediction that
// ends after it must not replace its result.
let latestPrediction = 0;

// classify() resolves to a classification result, or rejects with a message
// for the user (a sound the browser cannot decode, a clip too long, ...).
export const predict = (classify) => async (dispatch) => {
  const ticket = ++latestPrediction;
  dispatch(toggleModelIsPredicting(true));
  dispatch(setMessage(null));
  const start = performance.now();
  try {
    const result = await classify();
    if (ticket === latestPrediction) dispatch(setResult(result));
    console.log('model predicting time: ', seconds(start));
  } catch (error) {
    // The earlier input's result goes: beside the message it would read as
    // this input's.
    if (ticket === latestPrediction) {
      dispatch(setResult(null));
      dispatch(setMessage(error.message ?? String(error)));
    }
  } finally {
    if (ticket === latestPrediction) dispatch(toggleModelIsPredicting(false));
  }
};
