// The Redux store of a React app: one `classification` slice, thunks allowed.
import { applyMiddleware, combineReducers, legacy_createStore as createStore } from 'redux';
import { thunk } from 'redux-thunk';

export function createAppStore(classificationReducer) {
  return createStore(combineReducers({ classification: classificationReducer }), applyMiddleware(thunk));
}
