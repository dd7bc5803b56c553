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
const { stampRevision } = require('../../common/generator/offline-revision');
const { copyTemplate } = require('../../tests/support/published-app');
const {
  classPictures, classifyToList, definePictureInputTest, serveTemplateApp, shownResultList, winner, withBrokenPicture,
} = require('../../tests/support/image-app');
const {
  TIMEOUT, fakeCameraArgs, openApp, reopenOffline, timedRuns,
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

// The face app enables Start with any file chosen, as it looks for the face.
definePictureInputTest(serveTrainedApp, testPictures()[0].file, {
  classify, result: shownResultList, startWithoutPicture: true,
});

// The page's service workers and caches, for a failure to show.
const workerState = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const worker = (name) => `${name} ${registration && registration[name] ? registration[name].state : 'none'}`;
  return [`controlled ${Boolean(navigator.serviceWorker.controller)}`, worker('installing'), worker('waiting'),
    worker('active'), `caches ${(await caches.keys()).join(' ')}`].join(', ');
});

// Waits until `check()` holds, for at most TIMEOUT.
async function eventually(page, check, failure) {
  const started = Date.now();
  while (!(await check())) {
    if (Date.now() - started >= TIMEOUT) assert.fail(`${failure} (${await workerState(page)})`);
    await page.waitForTimeout(250);
  }
}

test('a rebuilt app reaches a browser that holds the earlier build offline', { timeout: 3 * TIMEOUT }, async () => {
  const project = fs.mkdtempSync(path.join(os.tmpdir(), 'visagor-rebuilt-'));
  copyTemplate(TEMPLATE, project);
  stampRevision(project);
  const app = await openApp(startStaticServer(project));
  const modelInfo = () => app.page.evaluate(() => fetch('./model/model_info.json').then((answer) => answer.json()));
  try {
    await app.page.evaluate(() => navigator.serviceWorker.ready);
    const earlier = await modelInfo();
    // What a new build changes, and its last step.
    fs.writeFileSync(path.join(project, 'model', 'model_info.json'), JSON.stringify({ ...earlier, id: 'rebuilt' }));
    stampRevision(project);
    await app.page.reload();
    // The reload finds the new service worker, which takes over the open
    // page once it holds the new build, and removes the earlier one's cache.
    await eventually(app.page, async () => (await modelInfo()).id === 'rebuilt', 'the page still gets the earlier build');
    await eventually(app.page, async () => (await app.page.evaluate(() => caches.keys())).length === 1,
      'the earlier build\'s cache is still there');
    await reopenOffline(app);
    assert.equal((await modelInfo()).id, 'rebuilt');
  } finally {
    await app.close();
    fs.rmSync(project, { recursive: true, force: true });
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
    // Given as bytes: a file on the disk is read by the page only later, so
    // removing it at once raced with that read.
    const wide = await sharp({ create: { width: 800, height: 400, channels: 3, background: '#336699' } }).png().toBuffer();
    await page.setInputFiles('#upload-file', { name: 'wide.png', mimeType: 'image/png', buffer: wide });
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
