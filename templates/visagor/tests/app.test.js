// The face classification app in headless Chromium: pictures in, classes out,
// and again with the network gone once the service worker is installed.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const sharp = require('sharp');
const { startStaticServer } = require('../../tests/support/static-server');
const { writeFixtureModel } = require('../../tests/support/fixture-model');
const { writeFakeCameraVideo } = require('../../tests/support/fake-camera');
const { exerciseCameraMode } = require('../../tests/support/camera-mode');
const {
  classPictures, classifyToList, reopenOffline, serveTemplateApp, winner, withBrokenPicture,
} = require('../../tests/support/image-app');
const {
  TIMEOUT, fakeCameraArgs, openApp, timedRuns,
} = require('../../tests/support/browser');

const TEMPLATE = path.resolve(__dirname, '..');
const TEST_IMAGES = path.join(TEMPLATE, 'images', 'test');
const CLASS_NAMES = fs.readdirSync(TEST_IMAGES).sort();
const testPictures = () => classPictures(TEST_IMAGES);
const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

function serveWithModel(modelFolder) {
  return startStaticServer(TEMPLATE, { '/model/': modelFolder });
}

// The face app enables Start as soon as a file is chosen.
const classify = (page, file) => classifyToList(page, file, { waitForStart: false });

function fixtureFolder(valuePerInput) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'visagor-model-'));
  return writeFixtureModel(folder, CLASS_NAMES, valuePerInput).then(() => folder);
}

test('the trained model names the class of every test picture, also offline', { timeout: 6 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    const pictures = testPictures();
    const backend = app.consoleLines.find((line) => line.startsWith('TensorFlow.js back end: '));
    const { results } = await timedRuns(`face app (${backend})`, pictures, (picture) => classify(app.page, picture.file));
    pictures.forEach((picture, index) => {
      assert.equal(winner(results[index]).name, picture.label, `${picture.file}: ${results[index].join(', ')}`);
    });

    // A file the browser cannot show must not be classified as the last face.
    await withBrokenPicture(async (broken) => assert.deepEqual(await classify(app.page, broken), ['no face found']));

    await reopenOffline(app);
    const last = pictures[pictures.length - 1];
    assert.equal(winner(await classify(app.page, last.file)).name, last.label);
    assert.deepEqual(app.blocked, [], 'requests beyond this machine');
  } finally {
    await app.close();
  }
});

test('when no engine output is positive the page says so', { timeout: 2 * TIMEOUT }, async () => {
  // A throw-away model whose every feature adds 0 to one class and -1 to the other.
  const app = await openApp(serveWithModel(await fixtureFolder([0, -1])));
  try {
    assert.deepEqual(await classify(app.page, testPictures()[0].file), ['no result']);
  } finally {
    await app.close();
  }
});

test('an app whose model cannot load says so on the page', { timeout: 2 * TIMEOUT }, async () => {
  const empty = fs.mkdtempSync(path.join(os.tmpdir(), 'visagor-no-model-'));
  await assert.rejects(openApp(serveWithModel(empty)), /the app did not start: The app could not start: .*model_info\.json: 404/);
  fs.rmSync(empty, { recursive: true, force: true });
});

test('the page fits a 360 px wide phone screen and keeps its desktop size at 480 px', { timeout: 2 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  const { page } = app;
  try {
    const sizes = () => page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth,
      view: window.innerWidth,
      canvas: document.getElementById('canvas').getBoundingClientRect().width,
      image: document.getElementById('image').getBoundingClientRect().width,
    }));
    // A wide picture: 720 x 360 on the desktop, far wider than a phone.
    const wide = path.join(os.tmpdir(), `visagor-wide-${process.pid}.png`);
    await sharp({ create: { width: 800, height: 400, channels: 3, background: '#336699' } }).png().toFile(wide);
    await page.setInputFiles('#upload-file', wide);
    fs.rmSync(wide);
    await page.waitForFunction(() => document.getElementById('canvas').width === 720, null, { timeout: TIMEOUT });

    await page.setViewportSize({ width: 360, height: 740 });
    const phone = await sizes();
    assert.ok(phone.scroll <= phone.view, `page ${phone.scroll} px wide on a ${phone.view} px screen`);
    assert.ok(Math.abs(phone.canvas - phone.image) <= 2, `canvas ${phone.canvas} px over a ${phone.image} px picture`);

    await page.setViewportSize({ width: 1024, height: 740 });
    const desktop = await sizes();
    assert.deepEqual([desktop.canvas, desktop.image], [722, 720], 'the canvas and picture keep their own size');
  } finally {
    await app.close();
  }
});

test('camera mode classifies snapshots until stopped and toggles back', { timeout: 2 * TIMEOUT }, async () => {
  const picture = testPictures()[0];
  const video = await writeFakeCameraVideo(picture.file, path.join(os.tmpdir(), `visagor-camera-${process.pid}.y4m`));
  const app = await openApp(serveTrainedApp(), fakeCameraArgs(video));
  try {
    const texts = await exerciseCameraMode(app.page);
    assert.equal(winner(texts).name, picture.label, texts.join(', '));
  } finally {
    await app.close();
    fs.rmSync(video, { force: true });
  }
});
