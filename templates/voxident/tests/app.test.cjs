// The speaker app in headless Chromium: test recordings (new sentences of
// the six voices) in, speakers out, the same as the build names them, with
// the first and later answer times; silence and noise name no speaker; a file
// that is no sound clears the earlier result; "no result" from an engine
// with nothing positive; a microphone recording, a phone-wide screen, and
// offline start.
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
  classifyTestClips, testClips, engineData,
} = require('../../tests/support/audio-app');

const TEMPLATE = path.resolve(__dirname, '..');
const { classes: CLASS_NAMES } = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'model', 'model_info.json'), 'utf8'));
const NOTHING = 'no speaker recognised';
// The build names all 90 test recordings right (model/training.log).
const LEAST_ACCURACY = 0.95;

const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

test('the app names every test recording as the build does; silence, noise and a broken file', { timeout: 10 * TIMEOUT }, async (t) => {
  const app = await openApp(serveTrainedApp());
  try {
    const { clips, results, right } = await classifyTestClips(app.page, TEMPLATE, 'speaker', CLASS_NAMES, NOTHING);
    assert.ok(right / clips.length >= LEAST_ACCURACY, `${right} of ${clips.length} right`);
    const built = buildSideAnswers(TEMPLATE, clips.map((clip) => clip.file));
    clips.forEach((clip, i) => assert.equal(results[i].className, built[clip.file], clip.file));

    await assertNothingHeardAndRefusal(t, app.page, NOTHING, clips[0].file);

    await reopenOffline(app);
    assert.deepEqual(await classifySound(app.page, clips[0].file), results[0]);
    assert.deepEqual(app.blocked, [], 'requests beyond this machine');
  } finally {
    await app.close();
  }
});

test('when no engine output is positive the page says no speaker is recognised', { timeout: 2 * TIMEOUT }, async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'voxident-model-'));
  fs.copyFileSync(path.join(TEMPLATE, 'model', 'model_info.json'), path.join(folder, 'model_info.json'));
  const { NVARS } = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'model', 'qnet_model.json'), 'utf8'));
  fs.writeFileSync(path.join(folder, 'qnet_model.json'), JSON.stringify({
    NCLASS: CLASS_NAMES.length, NVARS, NEURONS: 3, LAYERS: 1, PSTEP: 4, data: engineData(NVARS, CLASS_NAMES.map(() => -1)),
  }));
  await assertNoResultWithModel(TEMPLATE, folder, NOTHING);
});

test('the microphone records until pressed again; on a 360 px phone nothing scrolls sideways', { timeout: 2 * TIMEOUT }, async () => {
  const voice = testClips(TEMPLATE).find((clip) => clip.label === 'sally').file;
  const app = await openApp(serveTrainedApp(), ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
    `--use-file-for-fake-audio-capture=${voice}`]);
  try {
    await app.page.setViewportSize({ width: 360, height: 740 });
    const shown = await classifyRecording(app.page, 2500);
    assert.ok(CLASS_NAMES.includes(shown.className), JSON.stringify(shown));
    assert.equal(shown.message, null);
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
