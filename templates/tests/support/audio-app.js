// The audio apps in the browser: a sound in, the class and percentage the
// page shows out; and throw-away engine models whose answers are known.
'use strict';

const fs = require('fs');
const path = require('path');
const assert = require('node:assert/strict');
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
// shows a class of `classNames` with its percentage, or "no result" (which
// counts as wrong), and no message. Returns the shown results and how many
// name the clip's class.
async function classifyTestClips(page, template, label, classNames) {
  const clips = testClips(template);
  const { results } = await timedRuns(`${label} app`, clips, (clip) => classifySound(page, clip.file));
  let right = 0;
  results.forEach((shown, i) => {
    const named = classNames.includes(shown.className) && shown.score > 0 && shown.score <= 100;
    assert.ok(named || (shown.className === 'no result' && shown.score === null), `${clips[i].file}: ${JSON.stringify(shown)}`);
    assert.equal(shown.message, null);
    if (shown.className === clips[i].label) right += 1;
  });
  console.log(`${label} app: ${right} of ${clips.length} test clips named right`);
  return { clips, results, right };
}

// The template's app with the model files of `modelFolder` in place of its
// own, whose engine gives no positive output: the page says "no result".
async function assertNoResultWithModel(template, modelFolder) {
  const app = await openApp(startStaticServer(template, { '/model/': modelFolder }));
  try {
    const shown = await classifySound(app.page, testClips(template)[0].file);
    assert.deepEqual(shown, { className: 'no result', score: null, message: null });
  } finally {
    await app.close();
    fs.rmSync(modelFolder, { recursive: true, force: true });
  }
}

module.exports = {
  assertNoResultWithModel, classifySound, classifyTestClips, classifyRecording, shownResult, testClips, engineData,
};
