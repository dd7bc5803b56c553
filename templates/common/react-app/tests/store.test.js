// The classification slice: every action type replaces its one field, and the
// two thunks drive the flags, the model, the result and the message.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { AUDIO_FIELDS, record, TOGGLE_AUDIO_IS_RECORDING } from '../src/store/audio.js';
import {
  createClassificationReducer, loadClassificationModel, predict,
  SET_MESSAGE, SET_MODEL, SET_RESULT, TOGGLE_MODEL_IS_LOADING, TOGGLE_MODEL_IS_PREDICTING,
} from '../src/store/classification.js';
import { createAppStore } from '../src/store/store.js';

const INITIAL = {
  modelIsLoading: false, modelIsPredicting: false, result: null, model: null, message: null, audioIsRecording: false,
};

test('the initial state and every action type with the field it replaces', () => {
  const reducer = createClassificationReducer(AUDIO_FIELDS);
  assert.deepEqual(reducer(undefined, { type: '@@init' }), INITIAL);
  const cases = [
    ['classification/TOGGLE_MODEL_IS_LOADING', 'modelIsLoading', true],
    ['classification/TOGGLE_MODEL_IS_PREDICTING', 'modelIsPredicting', true],
    ['classification/SET_RESULT', 'result', { objectClass: 'yes', score: 90, index: 0, array: [['yes', 90]] }],
    ['classification/SET_MODEL', 'model', { classNames: ['yes'] }],
    ['classification/SET_MESSAGE', 'message', 'too long'],
    ['classification/TOGGLE_AUDIO_IS_RECORDING', 'audioIsRecording', true],
  ];
  assert.deepEqual(cases.map(([type]) => type), [TOGGLE_MODEL_IS_LOADING, TOGGLE_MODEL_IS_PREDICTING, SET_RESULT,
    SET_MODEL, SET_MESSAGE, TOGGLE_AUDIO_IS_RECORDING]);
  for (const [type, field, data] of cases) {
    const before = { ...INITIAL, result: { kept: true } };
    const after = reducer(before, { type, data });
    assert.deepEqual(after, { ...before, [field]: data }, type);
    assert.notEqual(after, before, `${type} makes a new state`);
  }
  const unknown = { ...INITIAL };
  assert.equal(reducer(unknown, { type: 'classification/SET_HEADLINE', data: 'x' }), unknown);
});

function recordingStore(reducer = createClassificationReducer(AUDIO_FIELDS)) {
  const store = createAppStore(reducer);
  const types = [];
  store.subscribe(() => types.push(store.getState().classification));
  return { store, states: types };
}

test('loading: flag on, model stored, flag off; a failure says the app could not start', async () => {
  const { store, states } = recordingStore();
  await store.dispatch(loadClassificationModel(async () => ({ classNames: ['a', 'b'] })));
  assert.deepEqual(states.map((s) => s.modelIsLoading), [true, true, false]);
  assert.deepEqual(store.getState().classification.model, { classNames: ['a', 'b'] });

  // The page stays loading until what it also waits for (the offline copy) is there.
  let offlineReady;
  const waiting = recordingStore();
  const loading = waiting.store.dispatch(loadClassificationModel(async () => 'model',
    new Promise((resolve) => { offlineReady = resolve; })));
  await new Promise((resolve) => setTimeout(resolve, 10));
  assert.deepEqual([waiting.store.getState().classification.modelIsLoading, waiting.store.getState().classification.model], [true, null]);
  offlineReady();
  await loading;
  assert.deepEqual([waiting.store.getState().classification.modelIsLoading, waiting.store.getState().classification.model], [false, 'model']);

  const failed = recordingStore();
  await failed.store.dispatch(loadClassificationModel(async () => { throw new Error('model/model.json: 404 Not Found'); }));
  const state = failed.store.getState().classification;
  assert.equal(state.model, null);
  assert.equal(state.modelIsLoading, false);
  assert.equal(state.message, 'The app could not start: model/model.json: 404 Not Found');
});

test('predicting: the result replaces the last one; a refused input clears it and says why', async () => {
  const { store } = recordingStore();
  const first = { objectClass: 'go', score: 70, index: 1, array: [['no', 30], ['go', 70]] };
  await store.dispatch(predict(async () => first));
  assert.deepEqual(store.getState().classification.result, first);
  assert.equal(store.getState().classification.modelIsPredicting, false);

  await store.dispatch(predict(async () => { throw new Error('The browser cannot read this file as sound.'); }));
  const state = store.getState().classification;
  assert.equal(state.result, null, 'the earlier result would read as this input\'s');
  assert.equal(state.message, 'The browser cannot read this file as sound.');

  await store.dispatch(predict(async () => first));
  assert.equal(store.getState().classification.message, null, 'a new input clears the message');
});

test('a slow earlier prediction does not overwrite the answer to a later input', async () => {
  const { store } = recordingStore();
  let finishSlow;
  const slow = store.dispatch(predict(() => new Promise((resolve) => { finishSlow = resolve; })));
  await store.dispatch(predict(async () => ({ objectClass: 'later' })));
  assert.equal(store.getState().classification.modelIsPredicting, false);
  finishSlow({ objectClass: 'earlier' });
  await slow;
  assert.deepEqual(store.getState().classification.result, { objectClass: 'later' });
});

test('a timed recording switches the flag on, then off, and ignores presses meanwhile', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const { store, states } = recordingStore();
  store.dispatch(record(950));
  store.dispatch(record(950));
  assert.equal(store.getState().classification.audioIsRecording, true);
  t.mock.timers.tick(949);
  assert.equal(store.getState().classification.audioIsRecording, true);
  t.mock.timers.tick(1);
  assert.equal(store.getState().classification.audioIsRecording, false);
  assert.deepEqual(states.map((s) => s.audioIsRecording), [true, false], 'one recording, not two');
});
