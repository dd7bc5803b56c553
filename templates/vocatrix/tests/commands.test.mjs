// What the speech app shows for the engine's outputs when the engine has the
// class _unknown_ (words that are no command): never that class, "no command
// heard" when it wins, the commands indexed among themselves otherwise.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { commandNames, commandResult } from '../src/utils/commands.js';

const NOTHING = 'no command heard';
const WITH_UNKNOWN = ['_unknown_', 'down', 'go', 'left'];
const nothing = { objectClass: NOTHING, score: null, index: -1, array: [['down', 0], ['go', 0], ['left', 0]] };

test('the commands are the classes but _unknown_, in their order', () => {
  assert.deepEqual(commandNames(WITH_UNKNOWN), ['down', 'go', 'left']);
  assert.deepEqual(commandNames(['go', 'stop']), ['go', 'stop']);
});

test('the shown answer for the engine outputs', () => {
  const cases = [
    // A command wins: its index among the commands, the percentages of all classes.
    { outputs: [0.1, 0.2, 0.6, 0.1], expected: { objectClass: 'go', score: 60, index: 1, array: [['down', 20], ['go', 60], ['left', 10]] } },
    { outputs: [0, 0, 0, 2], expected: { objectClass: 'left', score: 100, index: 2, array: [['down', 0], ['go', 0], ['left', 100]] } },
    // _unknown_ wins, alone or on a tie with a later class (the first highest wins).
    { outputs: [0.7, 0.1, 0.1, 0.1], expected: nothing },
    { outputs: [0.5, 0.5, 0, 0], expected: nothing },
    // Nothing positive.
    { outputs: [0, -1, 0, 0], expected: nothing },
  ];
  for (const { outputs, expected } of cases) {
    assert.deepEqual(commandResult(outputs, WITH_UNKNOWN, NOTHING), expected, JSON.stringify(outputs));
  }
});

test('an engine without _unknown_ answers as before', () => {
  assert.deepEqual(commandResult([0.25, 0.75], ['go', 'stop'], NOTHING),
    { objectClass: 'stop', score: 75, index: 1, array: [['go', 25], ['stop', 75]] });
});
