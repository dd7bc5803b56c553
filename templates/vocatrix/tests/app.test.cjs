// The speech commands app in headless Chromium: test clips in, spoken words
// out, with the first and later answer times; refusals, "no result", a
// recording from the fake microphone, a phone-wide screen, and offline start.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { serveTemplateApp } = require('../../tests/support/published-app');
const { TIMEOUT, openApp, reopenOffline } = require('../../tests/support/browser');
const {
  assertNoResultWithModel, classifySound, classifyRecording, classifyTestClips, shownResult, testClips, engineData,
} = require('../../tests/support/audio-app');
const { REPOSITORY } = require('../../tests/support/shared-list');

const TEMPLATE = path.resolve(__dirname, '..');
const { classes: CLASS_NAMES } = JSON.parse(fs.readFileSync(path.join(TEMPLATE, 'model', 'model_info.json'), 'utf8'));
// The shipped model names 55 of the 64 test clips right in training (0.86).
const LEAST_ACCURACY = 0.8;

const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

function scratchFile(name, bytes) {
  const file = path.join(os.tmpdir(), `vocatrix-${process.pid}-${name}`);
  fs.writeFileSync(file, bytes);
  return file;
}

// The trained feature network with an engine whose every output is 0.
function zeroEngineModelFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vocatrix-model-'));
  for (const name of ['model.json', 'group1-shard1of1.bin', 'model_info.json']) {
    fs.copyFileSync(path.join(TEMPLATE, 'model', name), path.join(folder, name));
  }
  const routine = fs.readFileSync(path.join(REPOSITORY, 'engine', 'js', 'qnet_predict.js'), 'utf8');
  const data = engineData(128, CLASS_NAMES.map(() => 0));
  fs.writeFileSync(path.join(folder, 'qnet_model.js'), `${routine}
export const qnet = {
  LAYERS: 1, NEURONS: 3, PSTEP: 4, NVARS: 128, NCLASS: ${CLASS_NAMES.length}, data: [${data.join(', ')}],
  Predict(inp) { return QNetPredict(inp, this.NCLASS, this.NVARS, this.LAYERS, this.NEURONS, this.PSTEP, this.data); },
};
`);
  return folder;
}

test('the test clips are named by the shown class, refusals say why, and the app starts offline', { timeout: 10 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    const { clips, results, right } = await classifyTestClips(app.page, TEMPLATE, 'speech commands', CLASS_NAMES);
    assert.ok(right / clips.length >= LEAST_ACCURACY, `${right} of ${clips.length} right`);
    const last = results[results.length - 1];

    // A clip longer than a second is refused and the shown result stays.
    const long = Buffer.concat([fs.readFileSync(clips[0].file), Buffer.alloc(0)]);
    const longClip = scratchFile('long.wav', twoSeconds(long));
    assert.deepEqual(await classifySound(app.page, longClip),
      { ...last, message: 'Duration of audio sample must be < 1 s!' });
    // A file the browser cannot read as sound says so.
    const broken = scratchFile('broken.wav', 'not a sound');
    assert.equal((await classifySound(app.page, broken)).message, 'The browser cannot read this file as sound.');
    [longClip, broken].forEach((file) => fs.rmSync(file));

    await reopenOffline(app);
    const offline = await classifySound(app.page, clips[0].file);
    assert.deepEqual(offline, results[0]);
    assert.deepEqual(app.blocked, [], 'requests beyond this machine');
  } finally {
    await app.close();
  }
});

// The clip's header with its data doubled: two seconds of 16 kHz sound.
function twoSeconds(wav) {
  const data = wav.subarray(44);
  const doubled = Buffer.concat([wav.subarray(0, 44), data, data]);
  doubled.writeUInt32LE(doubled.length - 8, 4);
  doubled.writeUInt32LE(data.length * 2, 40);
  return doubled;
}

test('when no engine output is positive the page says "no result"', { timeout: 2 * TIMEOUT }, async () => {
  await assertNoResultWithModel(TEMPLATE, zeroEngineModelFolder());
});

test('a press on the microphone records about a second and classifies it', { timeout: 2 * TIMEOUT }, async () => {
  const spoken = testClips(TEMPLATE).find((clip) => clip.label === 'stop').file;
  const app = await openApp(serveTrainedApp(), ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
    `--use-file-for-fake-audio-capture=${spoken}`]);
  try {
    const shown = await classifyRecording(app.page);
    assert.ok(CLASS_NAMES.includes(shown.className), JSON.stringify(shown));
    assert.ok(shown.score > 0, JSON.stringify(shown));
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
