// The emotion classification app in headless Chromium: held-out pictures in,
// classes out, and again with the network gone once the service worker is
// installed; the phone layout and camera mode.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const sharp = require('sharp');
const { startStaticServer } = require('../../tests/support/static-server');
const { writeFakeCameraVideo } = require('../../tests/support/fake-camera');
const { exerciseCameraMode } = require('../../tests/support/camera-mode');
const { checkPhoneAndDesktopLayout } = require('../../tests/support/layout');
const {
  assertBrokenPictureKeepsStartDisabled, classPictures, classifyToList: classify, definePictureInputTest,
  serveTemplateApp, shownResultList, winner, withBlankPicture,
} = require('../../tests/support/image-app');
const {
  TIMEOUT, fakeCameraArgs, openApp, reopenOffline, timedRuns,
} = require('../../tests/support/browser');

const TEMPLATE = path.resolve(__dirname, '..');
const testPictures = () => classPictures(path.join(__dirname, 'pictures'));
const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

// How many canvas pixels carry the mesh colour #32EEDB (lines are drawn
// anti-aliased, so nearby shades count too).
function meshPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i + 3] > 0 && data[i + 1] > data[i] + 60 && data[i + 2] > data[i] + 60) count += 1;
    }
    return count;
  });
}

test('the trained model names the expression of held-out pictures, also offline', { timeout: 6 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  const { page } = app;
  try {
    // Start waits for a picture.
    assert.equal(await page.isEnabled('#start'), false);
    const pictures = testPictures();
    const { results } = await timedRuns('emotion app', pictures, (picture) => classify(page, picture.file));
    pictures.forEach((picture, index) => {
      assert.equal(winner(results[index]).name, picture.label, `${picture.file}: ${results[index].join(', ')}`);
    });
    assert.ok(await meshPixels(page) > 500, 'the face mesh is drawn');
    assert.match(await page.evaluate(() => document.getElementById('canvas').toDataURL()), /^data:image\/png/);

    // A picture without a face gives no result and draws nothing.
    await withBlankPicture(async (blank) => assert.deepEqual(await classify(page, blank), ['no face found']));
    assert.equal(await meshPixels(page), 0);
    await assertBrokenPictureKeepsStartDisabled(page);

    await reopenOffline(app);
    const last = pictures[pictures.length - 1];
    assert.equal(winner(await classify(page, last.file)).name, last.label);
    assert.deepEqual(app.blocked, [], 'requests beyond this machine');
  } finally {
    await app.close();
  }
});

test('a picture and its mirror image get the same class', { timeout: 3 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'moodaris-mirror-'));
  try {
    for (const { file, label } of testPictures()) {
      const mirror = path.join(scratch, path.basename(file));
      await sharp(file).flop().toFile(mirror);
      const own = await classify(app.page, file);
      const mirrored = await classify(app.page, mirror);
      assert.equal(winner(own).name, label, `${file}: ${own.join(', ')}`);
      assert.equal(winner(mirrored).name, label, `${file} mirrored: ${mirrored.join(', ')}`);
    }
  } finally {
    await app.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});

definePictureInputTest(serveTrainedApp, testPictures()[0].file, {
  classify, result: shownResultList, startWithoutPicture: false,
});

// The app with its model folder replaced by `files` (name to content).
function serveWithModel(files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'moodaris-model-'));
  for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), content);
  return startStaticServer(TEMPLATE, { '/model/': folder });
}

test('when no engine output is positive the page says so', { timeout: 2 * TIMEOUT }, async () => {
  const classes = JSON.stringify({ classes: { happy: 0, sad: 1 } });
  // An engine of the trained model's shape whose outputs are never positive.
  const engine = 'export const qnet = { NVARS: 326, NCLASS: 2, Predict: () => [0, -1] };';
  const app = await openApp(serveWithModel({ 'model_info.json': classes, 'qnet_model.js': engine }));
  try {
    assert.deepEqual(await classify(app.page, testPictures()[0].file), ['no result']);
    assert.ok(await meshPixels(app.page) > 500, 'the mesh is drawn with the label');
  } finally {
    await app.close();
  }
});

test('an app whose model does not fit its class map says so on the page', { timeout: 2 * TIMEOUT }, async () => {
  const classes = JSON.stringify({ classes: { happy: 0, sad: 1, surprised: 2 } });
  const engine = 'export const qnet = { NVARS: 326, NCLASS: 2, Predict: () => [1, 0] };';
  await assert.rejects(openApp(serveWithModel({ 'model_info.json': classes, 'qnet_model.js': engine })),
    /The app could not start: the engine model has 2 outputs, the class map 3 classes/);
});

test('the page fits a 360 px wide phone screen and keeps its desktop size at 480 px', { timeout: 2 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    await classify(app.page, testPictures()[0].file);
    await checkPhoneAndDesktopLayout(app.page);
  } finally {
    await app.close();
  }
});

test('camera mode classifies snapshots until stopped and toggles back', { timeout: 2 * TIMEOUT }, async () => {
  const picture = testPictures()[0];
  const video = await writeFakeCameraVideo(picture.file, path.join(os.tmpdir(), `moodaris-camera-${process.pid}.y4m`));
  const app = await openApp(serveTrainedApp(), fakeCameraArgs(video));
  try {
    const texts = await exerciseCameraMode(app.page);
    assert.equal(winner(texts).name, picture.label, texts.join(', '));
    assert.equal(await app.page.isEnabled('#start'), false, 'no picture chosen yet');
  } finally {
    await app.close();
    fs.rmSync(video, { force: true });
  }
});
