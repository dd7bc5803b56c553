// The chat bot's answer choice and topic choice on tiny hand-made models
// whose answers are known.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { setBackend } from '@tensorflow/tfjs-core';
import '@tensorflow/tfjs-backend-cpu';
import {
  CANDIDATES, NO_ANSWER, SCORED_STEPS, answerScore, chooseAnswer, cosine, createFeatureReader, fallback, replyTo,
  sharedWords,
} from '../src/utils/answer.js';
import { jsonEngine } from '../src/utils/json-engine.js';

// "hi", the questions' word, is in no answer: the answers share no word with it.
const DICTIONARY = { start: 1, end: 2, hello: 3, there: 4, hi: 6 };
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

// The decoder's output at each step is the token it was fed there. Unless
// told otherwise, every answer's training question is as like the question
// as any other's, so that the engine alone decides.
function choose(next, info = INFO, question = 'hi', features = {}) {
  const encoded = [];
  const decoded = [];
  const answer = chooseAnswer(question, info, {
    asked: features.asked ?? [1, 0],
    answerFeatures: features.answerFeatures ?? info.answers.map(() => [[1, 0]]),
    encode: (tokens) => { encoded.push(tokens); return 'states'; },
    decodeAll: (sequences, states) => {
      assert.equal(states, 'states');
      decoded.push(...sequences);
      return sequences.map((tokens) => tokens.map((token) => [token]));
    },
    score: jsonEngine(transitionEngine(next)),
  });
  return { answer, encoded, decoded };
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
  // From "start" the engine names "hello", then "hello" again: the long
  // answer's first steps are all right, its last two wrong but unscored.
  const { answer, decoded } = choose({ 1: 3, 3: 3, 4: 5 }, { ...INFO, answers: [ANSWERS[2], long] });
  assert.equal(answer, long.text);
  assert.ok(decoded.every((tokens) => tokens.length <= SCORED_STEPS));
});

// Five answers, the second of which the engine follows word by word; the
// answers' training questions lie at growing angles from the question's.
const FIVE = [
  { text: 'Hello.', tokens: [1, 3, 2] }, { text: 'Hello there!', tokens: [1, 3, 4, 2] },
  { text: 'There.', tokens: [1, 4, 2] }, { text: 'There there.', tokens: [1, 4, 4, 2] },
  { text: 'Hello hello.', tokens: [1, 3, 3, 2] },
];
const FOLLOWS_SECOND = { 1: 3, 3: 4, 4: 2 };
const at = (degrees) => [Math.cos((degrees * Math.PI) / 180), Math.sin((degrees * Math.PI) / 180)];

test('the answer whose training question is clearly likest the question wins over the engine\'s choice', () => {
  const answerFeatures = [[at(60)], [at(50), at(80)], [at(5)], [at(40)], [at(70)]];
  const five = { ...INFO, answers: FIVE };
  const { answer, decoded } = choose(FOLLOWS_SECOND, five, 'hi', { asked: at(0), answerFeatures });
  assert.equal(answer, 'There.');
  // Only the likest CANDIDATES reach the decoder, likest first: an answer
  // with one like question among unlike ones counts by its likest.
  assert.equal(decoded.length, CANDIDATES);
  assert.deepEqual(decoded, [FIVE[2], FIVE[3], FIVE[1]].map(({ tokens }) => tokens));
});

test('the engine parts answers whose questions are about equally like the question', () => {
  // Less apart than the engine's weight on a step it does not name.
  const answerFeatures = [[at(30)], [at(30.02)], [at(30.05)], [at(80)], [at(85)]];
  const five = { ...INFO, answers: FIVE };
  assert.equal(choose(FOLLOWS_SECOND, five, 'hi', { asked: at(0), answerFeatures }).answer, 'Hello there!');
  // Out of the candidates, the engine's favourite cannot be chosen.
  const far = [[at(30)], [at(89)], [at(30.2)], [at(30.1)], [at(85)]];
  assert.equal(choose(FOLLOWS_SECOND, five, 'hi', { asked: at(0), answerFeatures: far }).answer, 'Hello.');
});

test('shared words: each word of the question once, worth one over the number of answers that hold it', () => {
  const answerWords = [new Set([3]), new Set([3, 4]), new Set([4, 5])];
  for (const [words, expected] of [
    [[3], [0.5, 0.5, 0]],
    [[4, 4, 3], [0.5, 1, 0.5]],
    [[5, 7], [0, 0, 1]],
    [[], [0, 0, 0]],
  ]) assert.deepEqual(sharedWords(words, answerWords), expected, JSON.stringify(words));
  assert.deepEqual(sharedWords([3], []), []);
});

test('a word of the question that only one answer holds, in its text or its questions, outweighs the features', () => {
  const answers = [
    { text: 'Hello.', tokens: [1, 3, 2], questions: ['hi'] },
    { text: 'Hi.', tokens: [1, 4, 2], questions: ['hi there'] },
  ];
  const features = { asked: at(0), answerFeatures: [[at(0)], [at(60)]] };
  assert.equal(choose({}, { ...INFO, answers }, 'there', features).answer, 'Hi.');
  // Held by both, the word parts nothing: the likest question wins.
  assert.equal(choose({}, { ...INFO, answers }, 'hi', features).answer, 'Hello.');
});

test('a question without features, or answers without questions, still get one of the answers', () => {
  const texts = FIVE.map(({ text }) => text);
  for (const features of [{ asked: null }, { answerFeatures: FIVE.map(() => []) }, { asked: [0, 0] }]) {
    const { answer, decoded } = choose(FOLLOWS_SECOND, { ...INFO, answers: FIVE }, 'hi', features);
    assert.ok(texts.includes(answer), JSON.stringify(features));
    // All alike: the first answers are the candidates.
    assert.deepEqual(decoded, FIVE.slice(0, CANDIDATES).map(({ tokens }) => tokens));
  }
});

test('cosine: the angle\'s cosine at any length, 0 with a vector of zeros', () => {
  assert.equal(cosine([3, 0], [0, 2]), 0);
  assert.ok(Math.abs(cosine([1, 1], [2, 2]) - 1) < 1e-12);
  assert.ok(Math.abs(cosine([1, 0], at(60)) - 0.5) < 1e-12);
  assert.equal(cosine([0, 0], [1, 2]), 0);
});

test('the feature reader reads texts in one batch, in order, with null for a text without a known word', async () => {
  await setBackend('cpu');
  const batches = [];
  // The stand-in network's features are the padded tokens themselves.
  const featureModel = { predict: (tensor) => { batches.push(tensor.shape); return tensor.clone(); } };
  const read = createFeatureReader({ featureModel, dictionary: { hello: 3, there: 4 }, sequenceLength: 3 });
  assert.deepEqual(read(['Hello?', 'zzz', 'there, hello there THERE', '']), [[0, 0, 3], null, [4, 3, 4], null]);
  assert.deepEqual(batches, [[2, 3]]);
  assert.deepEqual(read(['', 'zzz']), [null, null]);
  assert.deepEqual(batches, [[2, 3]], 'no network run without a known word');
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
  // 44 % is no clear topic; 45 % is.
  assert.deepEqual([chat([9, 9, 2]).topic, chat([9, 9, 2]).answer], ['food', 'food answer']);
  for (const outputs of [null, [0, -1, 0], [2, 2, 1], [11, 11, 3]]) {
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
