// The chat bot's answer loop and topic choice on tiny hand-made models whose
// answers are known.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  NO_ANSWER, NO_RESULT, answerWords, replyTo,
} from '../src/utils/answer.js';
import { jsonEngine } from '../src/utils/json-engine.js';

const DICTIONARY = { start: 1, end: 2, hello: 3, there: 4 };
const INFO = { name: 'hand-made', dictionary: DICTIONARY, maxlen_questions: 3, maxlen_answers: 3 };

// An engine with one input (the decoder's output, here the current token)
// and one output per index 0..classes-1: output n is 1 where the transition
// table sends the current token to n. Interval k of every synapse holds the
// token k + 1.
function transitionEngine(next, classes = 6) {
  const tokens = [1, 2, 3, 4, 5];
  const data = [777, 2, 1, classes];
  for (let n = 0; n < classes; n += 1) {
    data.push(1, 1, tokens.length);
    for (const token of tokens) data.push(token + 0.5, next[token] === n ? 1 : 0, 1, 1);
  }
  return { NCLASS: classes, NVARS: 1, LAYERS: 1, NEURONS: 3, PSTEP: 4, data };
}

// The decoder's output is the token it was fed; the states count the steps.
function run(next, question = 'hello') {
  const fed = [];
  const encoded = [];
  const answer = answerWords(question, INFO, {
    encode: (tokens) => { encoded.push(tokens); return 0; },
    step: (token, states) => { fed.push(token); return { output: [token], states: states + 1 }; },
    score: jsonEngine(transitionEngine(next)),
  });
  return { answer, fed, encoded };
}

test('the decoder starts from "start" and is fed each chosen word until "end"', () => {
  const { answer, fed, encoded } = run({ 1: 3, 3: 4, 4: 2 }, 'Hello?');
  assert.equal(answer, 'hello there');
  assert.deepEqual(fed, [1, 3, 4]);
  assert.deepEqual(encoded, [[3, 0, 0]]);
});

test('index 0 ends the answer, first or later', () => {
  assert.equal(run({ 1: 0 }).answer, '');
  assert.equal(run({ 1: 3, 3: 0 }).answer, 'hello');
});

test('"end" as the first word gives an empty answer', () => {
  assert.equal(run({ 1: 2 }).answer, '');
});

test('an answer stops once it holds more than maxlen_answers words', () => {
  const { answer, fed } = run({ 1: 3, 3: 3 });
  assert.equal(answer, 'hello hello hello hello');
  assert.equal(fed.length, INFO.maxlen_answers + 1);
});

test('an index outside the vocabulary adds no word and cannot loop for ever', () => {
  const { answer, fed } = run({ 1: 5, 5: 5 });
  assert.equal(answer, '');
  assert.equal(fed.length, INFO.maxlen_answers + 1);
});

test('a vocabulary without "start" is refused', () => {
  assert.throws(() => answerWords('hi', { ...INFO, dictionary: { end: 1 } }, {}), /no "start"/);
});

test('topics: the first of two equal shares wins; no positive output and a topic without answers say so', () => {
  const answerers = { food: () => 'food answer', money: () => 'money answer' };
  const chat = (outputs, classNames = ['food', 'money', 'history']) => replyTo('question', {
    classify: () => outputs, classNames, answerers,
  });
  const tie = chat([2, 2, 1]);
  assert.deepEqual(tie.classificationResult.array, [['food', 40], ['money', 40], ['history', 20]]);
  assert.equal(tie.answer, 'food answer');
  assert.equal(chat([2, 2, 1], ['money', 'food', 'history']).answer, 'money answer');
  assert.equal(chat([0, -1, 0]).answer, NO_RESULT);
  assert.equal(chat([0, 0, 3]).answer, NO_ANSWER);
});

test('the topic engine reads the decoder outputs on the four-decimal grid of its interval bounds', () => {
  // Output 0 for values up to the bound 0.1235, output 1 above it.
  const neuron = (below, above) => [1, 1, 2, 0.1235, below, 1, 1, 1, above, 1, 1];
  const score = jsonEngine({ NCLASS: 2, NVARS: 1, LAYERS: 1, NEURONS: 3, PSTEP: 4, data: [777, 2, 1, 2, ...neuron(1, 0), ...neuron(0, 1)] });
  assert.deepEqual(score([0.12351]), [1, 0], 'rounded down onto the bound');
  assert.deepEqual(score([0.12355]), [0, 1], 'a half goes up, past the bound');
});
