// The speech commands app in headless Chromium: test clips (voices that no
// training clip comes from) in, spoken words out, the same as the build
// names them, with the first and later answer times; other words than the
// commands name no command, and the class they are learnt as is never shown;
// a clip longer than a second, silence and noise, a file that is no sound,
// "no result" from an engine with nothing positive, a recording from the fake
// microphone, a phone-wide screen, and offline start.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { serveTemplateApp } = require('../../tests/support/published-app');
const {
  TIMEOUT, assertDisabledUntilReady, openApp, reopenOffline,
} = require('../../tests/support/browser');
const {
  assertNoResultWithModel, assertNothingHeardAndRefusal, buildSideAnswers, classifySound, classifyRecording,
  classifyTestClips, scratchClip, shownResult, testClips, engineData,
} = require('../../tests/support/audio-app');
const { readWav16 } = require('../../tests/support/audio-features');
const { REPOSITORY } = require('../../tests/support/shared-list');

const TEMPLATE = path.resolve(__dirname, '..');
const { classes: ENGINE_CLASSES } = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'model', 'model_info.json'), 'utf8'));
const UNKNOWN = '_unknown_';
const CLASS_NAMES = ENGINE_CLASSES.filter((name) => name !== UNKNOWN);
const NOTHING = 'no command heard';
// The build names 165 of the 200 test clips of the commands right and
// names no command for 33 of the 50 test clips of other words (words and
// voices of no training clip; model/training.log); the app must name each
// clip as the build does.
const LEAST_ACCURACY = 0.8;
const LEAST_REJECTED = 0.45;

const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

// The trained feature network with an engine whose every output is 0.
function zeroEngineModelFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vocatrix-model-'));
  for (const name of ['model.json', 'group1-shard1of1.bin', 'model_info.json']) {
    fs.copyFileSync(path.join(TEMPLATE, 'model', name), path.join(folder, name));
  }
  const routine = fs.readFileSync(path.join(REPOSITORY, 'engine', 'js', 'qnet_predict.js'), 'utf8');
  const data = engineData(128, ENGINE_CLASSES.map(() => 0));
  fs.writeFileSync(path.join(folder, 'qnet_model.js'), `${routine}
export const qnet = {
  LAYERS: 1, NEURONS: 3, PSTEP: 4, NVARS: 128, NCLASS: ${ENGINE_CLASSES.length}, data: [${data.join(', ')}],
  Predict(inp) { return QNetPredict(inp, this.NCLASS, this.NVARS, this.LAYERS, this.NEURONS, this.PSTEP, this.data); },
};
`);
  return folder;
}

test('the app names every test clip as the build does; longer clips, silence, noise and a broken file', { timeout: 10 * TIMEOUT }, async (t) => {
  const app = await openApp(serveTrainedApp());
  try {
    const { clips, results, right } = await classifyTestClips(app.page, TEMPLATE, 'speech commands', CLASS_NAMES, NOTHING);
    const others = results.filter((_, i) => clips[i].label === UNKNOWN);
    const commands = clips.length - others.length;
    assert.ok(right / commands >= LEAST_ACCURACY, `${right} of ${commands} right`);
    const rejected = others.filter((shown) => shown.className === NOTHING).length;
    assert.ok(others.length > 0 && rejected / others.length >= LEAST_REJECTED, `${rejected} of ${others.length} other words`);
    assert.ok(!(await app.page.textContent('body')).includes(UNKNOWN), 'the page shows the class of other words');
    const built = buildSideAnswers(TEMPLATE, clips.map((clip) => clip.file));
    clips.forEach((clip, i) => assert.equal(results[i].className, built[clip.file], clip.file));

    // Half a second of silence before a clip: the app finds the word's second
    // and names it as before (the percentage may move a little: the clip is
    // written anew with 16-bit samples).
    const spoken = readWav16(clips[0].file);
    const later = new Float32Array(24000);
    later.set(spoken, 8000);
    const shownLater = await classifySound(app.page, await scratchClip(t, 'later.wav', later));
    assert.deepEqual([shownLater.className, shownLater.message], [results[0].className, null]);
    assert.ok(Math.abs(shownLater.score - results[0].score) <= 2, JSON.stringify(shownLater));

    await assertNothingHeardAndRefusal(t, app.page, NOTHING, clips[0].file);

    await reopenOffline(app);
    assert.deepEqual(await classifySound(app.page, clips[0].file), results[0]);
    assert.deepEqual(app.blocked, [], 'requests beyond this machine');
  } finally {
    await app.close();
  }
});

test('when no engine output is positive the page says no command is heard', { timeout: 2 * TIMEOUT }, async () => {
  await assertNoResultWithModel(TEMPLATE, zeroEngineModelFolder(), NOTHING);
});

test('a press on the microphone records about a second and classifies it', { timeout: 2 * TIMEOUT }, async () => {
  const spoken = testClips(TEMPLATE).find((clip) => clip.label === 'stop').file;
  const app = await openApp(serveTrainedApp(), ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
    `--use-file-for-fake-audio-capture=${spoken}`]);
  try {
    const shown = await classifyRecording(app.page);
    assert.ok(CLASS_NAMES.includes(shown.className) || shown.className === NOTHING, JSON.stringify(shown));
    assert.equal(shown.message, null);
    assert.equal(await app.page.getAttribute('button[aria-pressed]', 'aria-pressed'), 'false');
  } finally {
    await app.close();
  }
});

test('on a 360 px wide phone the page with a result needs no sideways scrolling', { timeout: 2 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    await app.page.setViewportSize({ width: 360, height: 740 });
    await classifySound(app.page, testClips(TEMPLATE)[0].file);
    assert.ok((await shownResult(app.page)).className);
    const width = await app.page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 360, `the page is ${width} px wide`);
  } finally {
    await app.close();
  }
});

// The sound file and the microphone wait for the model: the worker that
// loads it is held back.
test('the sound file and the microphone are disabled until the model is ready', { timeout: 2 * TIMEOUT },
  () => assertDisabledUntilReady(serveTrainedApp(), /model-worker[^/]*\.js$/,
    ['.inputs input[type=file]', '.inputs button']));
