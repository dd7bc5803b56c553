// The chat bot's answer choice and topic choice on tiny hand-made models
// whose answers are known.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  NO_ANSWER, SCORED_STEPS, answerScore, chooseAnswer, fallback, replyTo,
} from '../src/utils/answer.js';
import { jsonEngine } from '../src/utils/json-engine.js';

const DICTIONARY = { start: 1, end: 2, hello: 3, there: 4 };
const ANSWERS = [
  { text: 'Hello.', tokens: [1, 3, 2] },
  { text: 'Hello there!', tokens: [1, 3, 4, 2] },
  { text: 'There.', tokens: [1, 4, 2] },
];
const INFO = { name: 'hand-made', dictionary: DICTIONARY, maxlen_questions: 3, maxlen_answers: 4, answers: ANSWERS };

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

// The decoder's output at each step is the token it was fed there.
function choose(next, info = INFO, question = 'hello') {
  const encoded = [];
  const answer = chooseAnswer(question, info, {
    encode: (tokens) => { encoded.push(tokens); return 'states'; },
    decodeAll: (sequences, states) => {
      assert.equal(states, 'states');
      return sequences.map((tokens) => tokens.map((token) => [token]));
    },
    score: jsonEngine(transitionEngine(next)),
  });
  return { answer, encoded };
}

test('the answer whose every next word the engine names is chosen, whole, as written', () => {
  assert.equal(choose({ 1: 3, 3: 4, 4: 2 }).answer, 'Hello there!');
  assert.equal(choose({ 1: 3, 3: 2 }).answer, 'Hello.');
  assert.equal(choose({ 1: 4, 4: 2 }).answer, 'There.');
});

test('the question reaches the encoder as the topic\'s tokens, padded behind', () => {
  assert.deepEqual(choose({ 1: 3 }, INFO, 'Hello? THERE, you').encoded, [[3, 4, 0]]);
});

test('an engine that names no answer\'s words still gives one of the answers, the first of equal scores', () => {
  // Every step scores index 0 (padding) highest: all answers score alike.
  assert.equal(choose({}).answer, 'Hello.');
  // Indices outside the vocabulary, or "end" at once, give no empty answer.
  const texts = ANSWERS.map(({ text }) => text);
  assert.ok(texts.includes(choose({ 1: 5, 5: 5 }).answer));
  assert.ok(texts.includes(choose({ 1: 2 }).answer));
});

test('a step scores the next token against the best of its step', () => {
  const score = (output) => output;
  assert.equal(answerScore([1, 2], [[0, 0, 5]], score), 0);
  assert.equal(answerScore([1, 0, 2], [[1, 3, 2], [4, 0, 4]], score), (-2 + 0) / 2);
});

test('only the first steps of a long answer are decoded and scored', () => {
  const long = { text: 'Hello hello ... there.', tokens: [1, ...new Array(SCORED_STEPS + 3).fill(3), 4, 2] };
  const decoded = [];
  const answer = chooseAnswer('hello', { ...INFO, answers: [ANSWERS[2], long] }, {
    encode: () => 'states',
    decodeAll: (sequences) => {
      decoded.push(...sequences);
      return sequences.map((tokens) => tokens.map((token) => [token]));
    },
    // From "start" the engine names "hello", then "hello" again: the long
    // answer's first steps are all right, its last two wrong but unscored.
    score: jsonEngine(transitionEngine({ 1: 3, 3: 3, 4: 5 })),
  });
  assert.equal(answer, long.text);
  assert.ok(decoded.every((tokens) => tokens.length <= SCORED_STEPS));
});

test('a topic without answers says so', () => {
  assert.equal(choose({}, { ...INFO, answers: [] }).answer, NO_ANSWER);
});

test('topics: the first of two equal shares wins; no known word, no positive output or no clear topic get the fallback', () => {
  const answerers = { food: () => 'food answer', money: () => 'money answer' };
  const chat = (outputs, classNames = ['food', 'money', 'history']) => replyTo('question', {
    classify: () => outputs, classNames, answerers,
  });
  const tie = chat([3, 3, 0]);
  assert.deepEqual(tie.classificationResult.array, [['food', 50], ['money', 50], ['history', 0]]);
  assert.deepEqual([tie.topic, tie.answer], ['food', 'food answer']);
  assert.equal(chat([3, 3, 0], ['money', 'food', 'history']).answer, 'money answer');
  const sorry = 'Sorry, I do not know about that. You can ask me about food, money or history.';
  assert.equal(fallback(['food', 'money', 'history']), sorry);
  for (const outputs of [null, [0, -1, 0], [2, 2, 1]]) {
    assert.deepEqual([chat(outputs).topic, chat(outputs).answer], [null, sorry], JSON.stringify(outputs));
  }
  assert.equal(chat([0, 0, 3]).answer, NO_ANSWER);
});

test('the topic engine reads the decoder outputs on the four-decimal grid of its interval bounds', () => {
  // Output 0 for values up to the bound 0.1235, output 1 above it.
  const neuron = (below, above) => [1, 1, 2, 0.1235, below, 1, 1, 1, above, 1, 1];
  const score = jsonEngine({ NCLASS: 2, NVARS: 1, LAYERS: 1, NEURONS: 3, PSTEP: 4, data: [777, 2, 1, 2, ...neuron(1, 0), ...neuron(0, 1)] });
  assert.deepEqual(score([0.12351]), [1, 0], 'rounded down onto the bound');
  assert.deepEqual(score([0.12355]), [0, 1], 'a half goes up, past the bound');
});
