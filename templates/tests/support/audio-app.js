// The audio apps in the browser: a sound in, the class and percentage the
// page shows out; and throw-away engine models whose answers are known.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const assert = require('node:assert/strict');
const { PYTHON } = require('./audio-features');
const { TEMPLATES } = require('./shared-list');
const { TIMEOUT, openApp, timedRuns } = require('./browser');
const { startStaticServer } = require('./static-server');

// Resolves once the result region has gone from busy to idle, that is once
// the classification that starts after this call has ended.
function classificationEnded(page) {
  return page.evaluate((timeout) => new Promise((resolve, reject) => {
    const region = document.querySelector('.result');
    const timer = setTimeout(() => reject(new Error('no classification ended')), timeout);
    const observer = new MutationObserver((records) => {
      if (records.some((record) => record.oldValue === 'true')) {
        clearTimeout(timer);
        observer.disconnect();
        resolve();
      }
    });
    observer.observe(region, { attributes: true, attributeFilter: ['aria-busy'], attributeOldValue: true });
  }), TIMEOUT);
}

// { className, score, message } as the page shows them; score a number or null.
function shownResult(page) {
  return page.evaluate(() => {
    const text = (selector) => document.querySelector(selector)?.textContent ?? null;
    const score = text('[data-testid=score]');
    return { className: text('[data-testid=class-name]'), score: score === null ? null : Number(score.replace(' %', '')), message: text('#status') };
  });
}

async function classifySound(page, file) {
  const ended = classificationEnded(page);
  await page.setInputFiles('input[type=file]', file);
  await ended;
  return shownResult(page);
}

// Presses the microphone button and waits for the recording's result;
// `stopAfter` milliseconds later a second press ends a recording that runs
// until pressed again.
async function classifyRecording(page, stopAfter = null) {
  const ended = classificationEnded(page);
  const microphone = page.getByRole('button', { name: /record/i });
  await microphone.click();
  if (stopAfter !== null) {
    await page.waitForTimeout(stopAfter);
    await microphone.click();
  }
  await ended;
  return shownResult(page);
}

// Test clips: { label, file } for every file of data/test, class by class.
function testClips(template) {
  const folder = path.join(template, 'data', 'test');
  return fs.readdirSync(folder).filter((label) => fs.statSync(path.join(folder, label)).isDirectory()).sort()
    .flatMap((label) => fs.readdirSync(path.join(folder, label)).sort().map((file) => ({ label, file: path.join(folder, label, file) })));
}

// The engine's data form for `inputs` features: one interval per synapse that
// holds every feature value, adding valuePerClass[k] to output k per input.
function engineData(inputs, valuePerClass) {
  const data = [777, 2, inputs, valuePerClass.length];
  for (const value of valuePerClass) {
    data.push(inputs);
    for (let s = 0; s < inputs; s += 1) data.push(1, 1, 1e30, value, 1, 1);
  }
  return data;
}

// Classifies every test clip of the template (timed, see timedRuns); each
// shows a class of `classNames` with its percentage, or the app's text for
// nothing heard, `nothing` (which counts as wrong), and no message. Returns
// the shown results, how many name the clip's class and the first and later
// answer times.
async function classifyTestClips(page, template, label, classNames, nothing) {
  const clips = testClips(template);
  const { results, first, later } = await timedRuns(`${label} app`, clips, (clip) => classifySound(page, clip.file));
  let right = 0;
  results.forEach((shown, i) => {
    const named = classNames.includes(shown.className) && shown.score > 0 && shown.score <= 100;
    assert.ok(named || (shown.className === nothing && shown.score === null), `${clips[i].file}: ${JSON.stringify(shown)}`);
    assert.equal(shown.message, null);
    if (shown.className === clips[i].label) right += 1;
  });
  console.log(`${label} app: ${right} of ${clips.length} test clips named right`);
  return { clips, results, right, first, later };
}

// What the build side names for each of `files`: the template's
// classify_clips.py with its trained models, which the build's test accuracy
// comes from. { file: class name or the text for nothing heard }.
function buildSideAnswers(template, files) {
  const run = spawnSync(PYTHON, ['classify_clips.py', ...files], {
    cwd: template, encoding: 'utf8', maxBuffer: 16 * 1024 * 1024,
    env: { ...process.env, TF_CPP_MIN_LOG_LEVEL: '3', TF_USE_LEGACY_KERAS: '1' },
  });
  if (run.status !== 0) throw new Error(`classify_clips.py failed: ${run.stderr}`);
  return JSON.parse(run.stdout.trim().split('\n').pop());
}

// A WAV file of 16 kHz samples in the scratch folder, removed after the test `t`.
async function scratchClip(t, name, samples) {
  const { encodeWav } = await import(path.join(TEMPLATES, 'common', 'react-app', 'src', 'utils', 'wav.js'));
  const file = path.join(os.tmpdir(), `audio-app-${process.pid}-${name}`);
  fs.writeFileSync(file, Buffer.from(encodeWav(samples, 16000)));
  t.after(() => fs.rmSync(file, { force: true }));
  return file;
}

// Reproducible white noise, uniform in -level .. level.
function whiteNoise(length, level) {
  let state = 11;
  return Float32Array.from({ length }, () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return level * (2 * (state / 2147483648) - 1);
  });
}

// One second of silence and one of loud white noise give the app's text for
// nothing heard; after `spoken` (a clip the app names) a file the browser
// cannot read says why, and the earlier result goes.
async function assertNothingHeardAndRefusal(t, page, nothing, spoken) {
  const silence = await scratchClip(t, 'silence.wav', new Float32Array(16000));
  const noise = await scratchClip(t, 'noise.wav', whiteNoise(16000, 0.5));
  for (const file of [silence, noise]) {
    assert.deepEqual(await classifySound(page, file), { className: nothing, score: null, message: null }, file);
  }
  const broken = path.join(os.tmpdir(), `audio-app-${process.pid}-broken.wav`);
  fs.writeFileSync(broken, 'not a sound');
  t.after(() => fs.rmSync(broken, { force: true }));
  assert.ok((await classifySound(page, spoken)).score > 0, `${spoken}: named`);
  assert.deepEqual(await classifySound(page, broken),
    { className: null, score: null, message: 'The browser cannot read this file as sound.' });
}

// The template's app with the model files of `modelFolder` in place of its
// own, whose engine gives no positive output: the page says `nothing`.
async function assertNoResultWithModel(template, modelFolder, nothing) {
  const app = await openApp(startStaticServer(template, { '/model/': modelFolder }));
  try {
    const shown = await classifySound(app.page, testClips(template)[0].file);
    assert.deepEqual(shown, { className: nothing, score: null, message: null });
  } finally {
    await app.close();
    fs.rmSync(modelFolder, { recursive: true, force: true });
  }
}

module.exports = {
  assertNoResultWithModel, assertNothingHeardAndRefusal, buildSideAnswers, classifySound, classifyTestClips,
  classifyRecording, engineData, scratchClip, shownResult, testClips,
};
