// The engine glue of the apps: the class map, the checks that keep names on
// the right outputs, and one evaluation.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { QNetPredict } from '../../../engine/js/qnet_predict.js';
import {
  checkEngine, evaluateEngine, loadClassNames, onEngineGrid,
} from '../../common/image-app/engine.js';

// Two inputs, two outputs: output n adds (n + 1) for an input up to 10, else nothing.
const data = [777, 2, 2, 2];
for (const weight of [1, 2]) {
  data.push(2);
  for (let s = 0; s < 2; s += 1) data.push(1, 1, 10, weight, 1, 1);
}
const qnet = {
  NVARS: 2, NCLASS: 2, LAYERS: 1, NEURONS: 3, PSTEP: 4, data,
  Predict(inputs) {
    return QNetPredict(inputs, this.NCLASS, this.NVARS, this.LAYERS, this.NEURONS, this.PSTEP, this.data);
  },
};

test('evaluation of a feature vector of the model\'s length, typed or not', () => {
  assert.deepEqual(evaluateEngine(qnet, [1, 2]), [2, 4]);
  assert.deepEqual(evaluateEngine(qnet, new Float32Array([1, 20])), [1, 2]);
});

test('features go on the four-decimal grid of the export: halves up, -0 as 0, typed arrays too', () => {
  const cases = [
    [0.12345678, 0.1235],
    [-0.12345678, -0.1235],
    [0.00005, 0.0001],
    [-0.00005, 0],
    [-0.00004, 0],
    [1, 1],
    [0.99995, 1],
    [123.45674999, 123.4567],
  ];
  const rounded = onEngineGrid(cases.map(([value]) => value));
  cases.forEach(([value, expected], index) => assert.ok(Object.is(rounded[index], expected), `${value}: ${rounded[index]}`));
  assert.deepEqual(onEngineGrid(new Float32Array([0.5, 0.25])), [0.5, 0.25]);
  assert.ok(Array.isArray(onEngineGrid(new Float32Array(2))));
});

test('the engine sees the features on the grid: a value just above a bound meets the bound', () => {
  // Output n adds (n + 1) for an input up to 10: 10.00004 is 10 on the grid, 10.00006 is not.
  assert.deepEqual(evaluateEngine(qnet, [10.00004, 10.00006]), [1, 2]);
});

test('a feature vector of another length is refused, not answered with zeros', () => {
  assert.throws(() => evaluateEngine(qnet, [1]), /takes 2 features, the app made 1/);
  assert.throws(() => evaluateEngine(qnet, [1, 2, 3]), /takes 2 features, the app made 3/);
});

test('a model for another number of classes than the map is refused', () => {
  assert.doesNotThrow(() => checkEngine(qnet, ['a', 'b']));
  assert.throws(() => checkEngine(qnet, ['a', 'b', 'c']), /2 outputs, the class map 3 classes/);
  assert.doesNotThrow(() => checkEngine({ NCLASS: 1 }, ['a', 'b', 'c'], { outputsPerClass: false }));
  assert.throws(() => checkEngine(qnet, ['a', 'b'], { outputsPerClass: false }), /2 outputs/);
});

test('class names in index order from the class map, and the failures named', async () => {
  const answers = {
    '/ok': { ok: true, json: async () => ({ classes: { zeta: 0, alpha: 1 } }) },
    '/missing': { ok: false, status: 404, statusText: 'Not Found' },
    '/empty': { ok: true, json: async () => ({ name: 'x' }) },
  };
  const { fetch } = globalThis;
  globalThis.fetch = async (url) => answers[url];
  try {
    assert.deepEqual(await loadClassNames('/ok'), ['zeta', 'alpha']);
    await assert.rejects(loadClassNames('/missing'), /\/missing: 404 Not Found/);
    await assert.rejects(loadClassNames('/empty'), /\/empty: no class map/);
  } finally {
    globalThis.fetch = fetch;
  }
});
