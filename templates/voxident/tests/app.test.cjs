// The speaker app in headless Chromium: test recordings in, speakers out,
// with the first and later answer times; a recording of several seconds, a
// file that is no sound, "no result", a microphone recording, a phone-wide
// screen, and offline start.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { serveTemplateApp } = require('../../tests/support/published-app');
const { TIMEOUT, openApp, reopenOffline } = require('../../tests/support/browser');
const {
  assertNoResultWithModel, classifySound, classifyRecording, classifyTestClips, testClips, engineData,
} = require('../../tests/support/audio-app');

const TEMPLATE = path.resolve(__dirname, '..');
const { classes: CLASS_NAMES } = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'model', 'model_info.json'), 'utf8'));
// The training side names 41 of the 48 test recordings right from their first
// second (0.85); the app, adding up every second, names 37 (0.77).
const LEAST_ACCURACY = 0.75;

const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

test('the test recordings are named by the shown speaker, and the app starts offline', { timeout: 10 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    const { clips, results, right } = await classifyTestClips(app.page, TEMPLATE, 'speaker', CLASS_NAMES);
    assert.ok(right / clips.length >= LEAST_ACCURACY, `${right} of ${clips.length} right`);

    const broken = path.join(os.tmpdir(), `voxident-${process.pid}-broken.wav`);
    fs.writeFileSync(broken, 'not a sound');
    assert.deepEqual(await classifySound(app.page, broken),
      { ...results[results.length - 1], message: 'The browser cannot read this file as sound.' });
    fs.rmSync(broken);

    await reopenOffline(app);
    assert.deepEqual(await classifySound(app.page, clips[0].file), results[0]);
    assert.deepEqual(app.blocked, [], 'requests beyond this machine');
  } finally {
    await app.close();
  }
});

test('when no engine output is positive the page says "no result"', { timeout: 2 * TIMEOUT }, async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'voxident-model-'));
  fs.copyFileSync(path.join(TEMPLATE, 'model', 'model_info.json'), path.join(folder, 'model_info.json'));
  fs.writeFileSync(path.join(folder, 'qnet_model.json'), JSON.stringify({
    NCLASS: CLASS_NAMES.length, NVARS: 1000, NEURONS: 3, LAYERS: 1, PSTEP: 4, data: engineData(1000, CLASS_NAMES.map(() => -1)),
  }));
  await assertNoResultWithModel(TEMPLATE, folder);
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
