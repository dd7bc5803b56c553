// The app's answer code under Node against predict_with_qnet.py on the
// template's trained models: every question gets the same topic and the same
// answer on both sides; and what any question gets: a whole sentence of its
// topic, or the fallback.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { setBackend } from '@tensorflow/tfjs-core';
import '@tensorflow/tfjs-backend-cpu';
import { loadLayersModel } from '@tensorflow/tfjs-layers';
import { createAnswerer, createFeatureReader, fallback, replyTo } from '../src/utils/answer.js';
import { createTextClassifier } from '../src/utils/text-classifier.js';
import { CHAT_REMOVED } from '../src/utils/text.js';

const TEMPLATE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(import.meta.url);
const { fileModelHandler } = require('../../common/generator/images.js');
const {
  ODD_QUESTIONS, OFF_TOPIC, TRAINING_QUESTIONS, UNKNOWN_WORDS,
} = require('./questions.cjs');
const PYTHON = process.env.VELM_PYTHON ?? path.resolve(TEMPLATE, '..', '..', '.venv', 'bin', 'python');
const MODEL = path.join(TEMPLATE, 'model');
const readJson = (file) => JSON.parse(readFileSync(path.join(MODEL, file), 'utf8'));
const network = (file) => loadLayersModel(fileModelHandler(path.join(MODEL, file)));

async function loadChatbot() {
  await setBackend('cpu');
  const info = readJson('classification/model_info.json');
  const featureModel = await network('classification/model.json');
  const dictionary = readJson('classification/dictionary.json');
  const readFeatures = createFeatureReader({ featureModel, dictionary, sequenceLength: info.sequence_length });
  const answerers = {};
  for (const topic of readJson('models.json').models) {
    const folder = `chatbot/${topic.name}`;
    answerers[topic.name] = createAnswerer({
      encoder: await network(`${folder}/encoder/model.json`), decoder: await network(`${folder}/decoder/model.json`),
      engine: readJson(`${folder}/qnet_model.json`), info: topic, readFeatures,
    });
  }
  const { qnet } = await import(pathToFileURL(path.join(MODEL, 'classification', 'qnet_model.js')).href);
  const classify = createTextClassifier({
    featureModel, engine: qnet, dictionary, sequenceLength: info.sequence_length, removed: CHAT_REMOVED,
  });
  return { classify, classNames: info.classes, answerers };
}

// { topic, answer } of every question as predict_with_qnet.py prints them.
function trainingSide(questions) {
  const output = execFileSync(PYTHON, ['predict_with_qnet.py', ...questions], {
    cwd: TEMPLATE, encoding: 'utf8', env: { ...process.env, TF_USE_LEGACY_KERAS: '1', TF_CPP_MIN_LOG_LEVEL: '3' },
  });
  const field = (name) => [...output.matchAll(new RegExp(`^${name}: (.*)$`, 'gm'))].map((match) => match[1]);
  const topics = field('Topic');
  return field('Answer').map((answer, i) => ({ topic: topics[i], answer }));
}

test('the app answers every question as predict_with_qnet.py does', { timeout: 540000 }, async () => {
  const chatbot = await loadChatbot();
  const questions = [...TRAINING_QUESTIONS.map((question) => question.text), 'How far is the sun?', 'Zebra xylophone',
    ...ODD_QUESTIONS, ...UNKNOWN_WORDS, ...OFF_TOPIC];
  const expected = trainingSide(questions);
  assert.equal(expected.length, questions.length);
  questions.forEach((question, i) => {
    const { topic, answer } = replyTo(question, chatbot);
    assert.deepEqual({ topic: topic ?? 'none', answer }, expected[i], question);
    console.log(`${question} -> ${topic}: ${answer}`);
  });
});

test('every question gets a whole sentence: one of its topic, or the fallback when no word is known or the question is on no topic', { timeout: 120000 }, async () => {
  const chatbot = await loadChatbot();
  const sentences = new Map(readJson('models.json').models.map(({ name, answers }) => [name, answers.map(({ text }) => text)]));
  for (const question of [...UNKNOWN_WORDS, ...OFF_TOPIC]) {
    assert.deepEqual(replyTo(question, chatbot).answer, fallback(chatbot.classNames), question);
  }
  for (const question of [...ODD_QUESTIONS, ...TRAINING_QUESTIONS.map(({ text }) => text)]) {
    const { topic, answer } = replyTo(question, chatbot);
    assert.match(answer, /^\S.*[.!?]$/, question);
    assert.ok(topic === null ? answer === fallback(chatbot.classNames) : sentences.get(topic).includes(answer),
      `${question} -> ${topic}: ${answer}`);
  }
});
