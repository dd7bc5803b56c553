// The app's classification of headlines under Node against the training
// side's (tests/predict_headline.py), which the build's test figures come
// from, on the template's trained models: the same class and the same
// percentages, and "no known words" for the same texts.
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
import { NO_KNOWN_WORDS, createTextClassifier, textResult } from '../src/utils/text-classifier.js';
import { HEADLINE_REMOVED } from '../src/utils/text.js';

const TEMPLATE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const { fileModelHandler } = createRequire(import.meta.url)('../../common/generator/images.js');
const PYTHON = process.env.VELM_PYTHON ?? path.resolve(TEMPLATE, '..', '..', '.venv', 'bin', 'python');
const readJson = (name) => JSON.parse(readFileSync(path.join(TEMPLATE, 'model', name), 'utf8'));

function trainingSide(headlines) {
  const output = execFileSync(PYTHON, [path.join('tests', 'predict_headline.py'), ...headlines], {
    cwd: TEMPLATE, encoding: 'utf8', env: { ...process.env, TF_USE_LEGACY_KERAS: '1', TF_CPP_MIN_LOG_LEVEL: '3' },
  });
  return output.trim().split('\n').filter((line) => line.startsWith('{')).map((line) => JSON.parse(line));
}

// A test headline of every class, as data/data.csv lists them.
function testHeadlines() {
  const lines = readFileSync(path.join(TEMPLATE, 'data', 'data.csv'), 'utf8').split('\r\n');
  const byClass = new Map();
  for (const line of lines) {
    const match = /^test,([^,]+),(?!")(.*)$/.exec(line);
    if (match && !byClass.has(match[1])) byClass.set(match[1], match[2]);
  }
  return [...byClass.values()];
}

test('a headline gets the same class and percentages in the app and on the training side', { timeout: 300000 }, async () => {
  await setBackend('cpu');
  const info = readJson('model_info.json');
  const { qnet } = await import(pathToFileURL(path.join(TEMPLATE, 'model', 'qnet_model.js')).href);
  const classify = createTextClassifier({
    featureModel: await loadLayersModel(fileModelHandler(path.join(TEMPLATE, 'model', 'model.json'))),
    engine: qnet, dictionary: readJson('dictionary.json'), sequenceLength: info.sequence_length, removed: HEADLINE_REMOVED,
  });
  const headlines = testHeadlines();
  assert.ok(headlines.length >= 2);
  // Words the sample data lacks, punctuation at word ends, and texts without
  // a word that the vocabulary knows.
  const known = ['Verstappen takes pole at Monaco as Lakers beat Celtics', '"Review": the team\u2019s comeback?'];
  const unknown = ['', '   ', 'Привет, мир', '🙂🙂', 'xqzvv blorftt'];
  headlines.push(...known, ...unknown);
  const training = trainingSide(headlines);
  headlines.forEach((headline, i) => {
    const app = textResult(classify(headline), info.classes);
    const percentages = training[i].percentages ?? info.classes.map(() => 0);
    assert.deepEqual(app.array, info.classes.map((name, index) => [name, percentages[index]]), headline);
    assert.equal(app.objectClass, training[i].verdict ?? 'no result', headline);
    console.log(`${headline}: ${app.objectClass} ${app.score} %`);
  });
  unknown.forEach((headline) => assert.equal(textResult(classify(headline), info.classes).objectClass, NO_KNOWN_WORDS));
  known.forEach((headline) => assert.notEqual(textResult(classify(headline), info.classes).objectClass, NO_KNOWN_WORDS));
});
