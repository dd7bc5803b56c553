// The browser tests of the hand and body pose apps, the same for both: sample
// pictures in and classes out with detection in the worker, the drawing, a
// picture without a hand or body, a file that is no picture, the app offline,
// the phone layout and camera mode. Each template's app.test.js names itself.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { writeFakeCameraVideo } = require('./fake-camera');
const { exerciseCameraMode } = require('./camera-mode');
const { checkPhoneAndDesktopLayout } = require('./layout');
const {
  assertBrokenPictureKeepsStartDisabled, classPictures, definePictureInputTest, serveTemplateApp, withBlankPicture,
} = require('./image-app');
const {
  TIMEOUT, fakeCameraArgs, openApp, reopenOffline, timedRuns, waitUntilReady,
} = require('./browser');

// What the canvas shows in words: the class, or that nothing was found.
async function resultText(page) {
  await page.waitForFunction(() => document.getElementById('result').textContent !== '', null, { timeout: TIMEOUT });
  return page.textContent('#result');
}

// Chooses a picture, presses Start and returns the page's result text once
// the spinner is gone again.
async function classify(page, file) {
  await page.setInputFiles('#upload-file', file);
  await page.waitForFunction(() => !document.getElementById('start').disabled, null, { timeout: TIMEOUT });
  await page.click('#start');
  const text = await resultText(page);
  await waitUntilReady(page);
  return text;
}

// Canvas pixels drawn in the overlay's colour (anti-aliased shades included).
function overlayPixels(page, colour) {
  return page.evaluate((name) => {
    const canvas = document.getElementById('canvas');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const channel = { red: 0, blue: 2 }[name];
    let count = 0;
    for (let i = 0; i < data.length; i += 4) {
      const others = [0, 1, 2].filter((c) => c !== channel).map((c) => data[i + c]);
      if (data[i + 3] > 0 && others.every((value) => data[i + channel] > value + 100)) count += 1;
    }
    return count;
  }, colour);
}

// The files the page fetched, its worker's included.
function fetchedFiles(page) {
  return page.evaluate(() => performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname));
}

// The detector libraries' globals that the page itself holds (none when they
// run in the worker only).
function detectorGlobalsInPage(page) {
  return page.evaluate(() => ['tf', 'poseDetection', 'Human', 'human'].filter((name) => name in globalThis));
}

// app: { template (its folder), subject ("hand"), worker ("utils/handpose.js"),
//   detectorLibrary ("lib/human.esm.js"), overlay ("red" or "blue") }
function definePoseAppTests(app) {
  // Pictures made like the training pictures but left out of training (the
  // template's tests/pictures, one folder per class).
  const pictures = classPictures(path.join(app.template, 'tests', 'pictures'));
  const name = path.basename(app.template);
  const serve = () => serveTemplateApp(app.template);

  test(`${name}: the trained model names the pose of held-out pictures, detecting in the worker, also offline`,
    { timeout: 6 * TIMEOUT }, async () => {
      const opened = await openApp(serve());
      const { page } = opened;
      try {
        // Ready: Start is enabled and does nothing until a picture is chosen.
        assert.equal(await page.isEnabled('#start'), true);
        await page.click('#start');
        assert.equal(await page.textContent('#result'), '');

        const { results } = await timedRuns(`${name} app`, pictures, (picture) => classify(page, picture.file));
        pictures.forEach((picture, index) => assert.equal(results[index], picture.label, picture.file));
        assert.ok(await overlayPixels(page, app.overlay) > 100, `the ${app.subject} is drawn`);
        const files = await fetchedFiles(page);
        assert.ok(files.some((file) => file.endsWith(app.worker)), `the page starts ${app.worker}`);
        assert.ok(files.some((file) => file.endsWith(app.detectorLibrary)), `the worker loads ${app.detectorLibrary}`);
        assert.deepEqual(await detectorGlobalsInPage(page), [], 'the detector stays out of the page');

        await withBlankPicture(async (blank) => assert.equal(await classify(page, blank), `no ${app.subject} found`));
        assert.equal(await overlayPixels(page, app.overlay), 0, 'nothing is drawn');
        await assertBrokenPictureKeepsStartDisabled(page);

        await reopenOffline(opened);
        const last = pictures[pictures.length - 1];
        assert.equal(await classify(page, last.file), last.label);
        assert.deepEqual(opened.blocked, [], 'requests beyond this machine');
      } finally {
        await opened.close();
      }
    });

  definePictureInputTest(serve, pictures[0].file, {
    classify, result: (page) => page.textContent('#result'), startWithoutPicture: false,
  });

  test(`${name}: the page fits a 360 px wide phone screen and keeps its desktop size at 480 px`,
    { timeout: 2 * TIMEOUT }, async () => {
      const opened = await openApp(serve());
      const { page } = opened;
      try {
        await classify(page, pictures[0].file);
        await checkPhoneAndDesktopLayout(page);
      } finally {
        await opened.close();
      }
    });

  test(`${name}: the detector in the page (Firefox's path) finds what the worker finds`, { timeout: 2 * TIMEOUT },
    async () => {
      const opened = await openApp(serve());
      try {
        // The warm-up picture: the published app carries it (not the training pictures).
        const [fromWorker, fromPage] = await opened.page.evaluate(async (address) => {
          const { DetectorWorker } = await import('./utils/worker-client.js');
          const { loadPicture, picturePixels } = await import('./utils/picture.js');
          const [detection] = Object.values(await import('./utils/model.js'));
          const pixels = () => picturePixels(picture, { canvasWidth: 480, canvasHeight: 360 });
          const picture = await loadPicture(address);
          const worker = new DetectorWorker(detection.workerUrl);
          await worker.initialize({ imageData: pixels() });
          const inWorker = detection.features(await worker.predict(pixels()));
          const inPage = await detection.loadInPage();
          return [inWorker, detection.features(await inPage.detect(pixels()))];
        }, 'warmup.jpg');
        assert.equal(fromWorker.length, app.subject === 'hand' ? 40 : 24);
        assert.deepEqual(fromPage, fromWorker);
      } finally {
        await opened.close();
      }
    });

  test(`${name}: camera mode classifies snapshots until stopped and toggles back`, { timeout: 2 * TIMEOUT }, async () => {
    const picture = pictures[0];
    const video = await writeFakeCameraVideo(picture.file, path.join(os.tmpdir(), `${name}-camera-${process.pid}.y4m`));
    const opened = await openApp(serve(), fakeCameraArgs(video));
    try {
      assert.equal(await exerciseCameraMode(opened.page, resultText), picture.label);
    } finally {
      await opened.close();
      fs.rmSync(video, { force: true });
    }
  });
}

module.exports = { definePoseAppTests };
