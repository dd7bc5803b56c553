// Class results from engine outputs: shares for the one-output-per-class
// engines, the rounded index for the one-output engines.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { classificationResult, interpretPercentages, interpretRoundedIndex } from '../../common/image-app/result-interpretation.js';

const NAMES = ['anna', 'ben', 'cleo'];

test('percentages of the positive outputs, winner and texts', () => {
  const cases = [
    { outputs: [1, 3, 0], score: 75, winner: 'ben', texts: ['anna: 25 %', 'ben: 75 %', 'cleo: 0 %'] },
    // negative outputs count as 0 and take no share
    { outputs: [-5, 2, 2], score: 50, winner: 'ben', texts: ['anna: 0 %', 'ben: 50 %', 'cleo: 50 %'] },
    // equal highest shares: the lower index wins
    { outputs: [2, 2, 0], score: 50, winner: 'anna', texts: ['anna: 50 %', 'ben: 50 %', 'cleo: 0 %'] },
    // shares are rounded each on its own
    { outputs: [1, 1, 1], score: 33, winner: 'anna', texts: ['anna: 33 %', 'ben: 33 %', 'cleo: 33 %'] },
    // a value that is not a number counts as 0
    { outputs: [NaN, 1, 0], score: 100, winner: 'ben', texts: ['anna: 0 %', 'ben: 100 %', 'cleo: 0 %'] },
    { outputs: [0.2, 0.7, 0.1], score: 70, winner: 'ben', texts: ['anna: 20 %', 'ben: 70 %', 'cleo: 10 %'] },
  ];
  for (const { outputs, score, winner, texts } of cases) {
    assert.deepEqual(interpretPercentages(outputs, NAMES), { objectClass: winner, score, textArray: texts }, `outputs ${outputs}`);
  }
});

test('no positive output gives no result instead of a division by zero', () => {
  for (const outputs of [[0, 0, 0], [-1, -2, 0], [-0.1, -0.1, -0.1], [NaN, NaN, NaN]]) {
    assert.equal(interpretPercentages(outputs, NAMES), null, `outputs ${outputs}`);
  }
});

test('rounded index: rounded, held within the classes', () => {
  const cases = [
    [[0], 'anna', 0], [[0.49], 'anna', 0], [[0.5], 'ben', 1], [[1.4], 'ben', 1], [[2], 'cleo', 2],
    // below -0.5 shows the first class, above the last index the last one
    [[-0.7], 'anna', 0], [[-30], 'anna', 0], [[2.6], 'cleo', 2], [[1e9], 'cleo', 2],
    // only the first output counts
    [[1, 7, 7], 'ben', 1],
  ];
  for (const [outputs, objectClass, score] of cases) {
    assert.deepEqual(interpretRoundedIndex(outputs, NAMES), { objectClass, score }, `outputs ${outputs}`);
  }
});

test('rounded index: an output that is not a number, or no class, gives no result', () => {
  for (const outputs of [[NaN], [Infinity], [-Infinity], []]) assert.equal(interpretRoundedIndex(outputs, NAMES), null);
  assert.equal(interpretRoundedIndex([0], []), null);
});

test('the React apps\' result: winner, its percentage and index, every class with its share', () => {
  const cases = [
    // equal highest shares: the lower index wins; negatives take no share
    { outputs: [2, 2, -7], expected: { objectClass: 'anna', score: 50, index: 0, array: [['anna', 50], ['ben', 50], ['cleo', 0]] } },
    { outputs: [0.1, 0.2, 0.7], expected: { objectClass: 'cleo', score: 70, index: 2, array: [['anna', 10], ['ben', 20], ['cleo', 70]] } },
    // nothing positive: "no result" with no score and every share 0
    { outputs: [0, -1, -2], expected: { objectClass: 'no result', score: null, index: -1, array: [['anna', 0], ['ben', 0], ['cleo', 0]] } },
    { outputs: [0, 0, 0], expected: { objectClass: 'no result', score: null, index: -1, array: [['anna', 0], ['ben', 0], ['cleo', 0]] } },
  ];
  for (const { outputs, expected } of cases) {
    assert.deepEqual(classificationResult(outputs, NAMES), expected, `outputs ${outputs}`);
  }
});
