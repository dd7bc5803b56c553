// velm studio in Debian's Chromium, offline, with a fake camera and a fake
// microphone: a face project from the start page to a classified picture in
// the published app, and a recording in a speech commands project.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { fakeCameraArgs, launchBrowser, waitUntilReady } = require('../../../templates/tests/support/browser');
const { writeFakeCameraVideo } = require('../../../templates/tests/support/fake-camera');
const { ROOT, startStudio } = require('./studio-process');
const { dropFiles, exampleCount: exampleCountWithin, newProject } = require('./studio-page');

const VELM = process.env.VELM_EXECUTABLE;
const PICTURES = path.join(ROOT, 'templates/visagor/images/train/officer');
const BUILD_TIMEOUT = 15 * 60 * 1000;
const STEP_TIMEOUT = 60 * 1000;
const exampleCount = (page, count) => exampleCountWithin(page, count, STEP_TIMEOUT);


// The module's own question, answered in the page's dialog.
async function addClass(page, holder, name) {
  await page.click(`button[data-holder$="${holder}"]`);
  await page.waitForSelector('#ask[open]');
  assert.equal(await page.textContent('#ask-caption'), 'Create Images Class');
  assert.equal(await page.textContent('#ask-text'), 'Enter Class name');
  await page.fill('#ask-input', name);
  await page.click('#ask-yes');
  await page.waitForSelector(`button.class.selected[data-path$="${holder}/${name}"]`);
}

// Drops files onto the examples of the chosen class as a file manager would.


async function setOption(page, key, value) {
  await page.fill(`#ribbon input[data-key="${key}"]`, value);
  await page.press(`#ribbon input[data-key="${key}"]`, 'Enter');
  await page.waitForFunction(([k, v]) => document.querySelector(`#ribbon input[data-key="${k}"]`).value === v,
    [key, value]);
}

test('a face project from the start page to a classified picture', { timeout: BUILD_TIMEOUT + 5 * STEP_TIMEOUT },
  async () => {
    assert.ok(VELM, 'VELM_EXECUTABLE names the velm program');
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-studio-'));
    const studio = startStudio(scratch);
    const video = await writeFakeCameraVideo(path.join(PICTURES, 'officer_05.jpg'), path.join(scratch, 'camera.y4m'));
    const browser = await launchBrowser(fakeCameraArgs(video));
    try {
      const page = browser.context.pages()[0] || await browser.context.newPage();
      await page.setViewportSize({ width: 1280, height: 900 });
      const project = path.join(scratch, 'faces');
      await newProject(page, await studio.address, 'visagor', project);
      assert.ok(fs.existsSync(path.join(project, 'pwa.pwa')));

      // The new class, in the training and the test pictures alike.
      const pictures = fs.readdirSync(PICTURES).sort().map((name) => path.join(PICTURES, name));
      await addClass(page, 'test', 'pilot');
      await dropFiles(page, [pictures[10]]);
      await exampleCount(page, 1);
      await addClass(page, 'train', 'pilot');
      await dropFiles(page, pictures.slice(0, 3));
      await exampleCount(page, 3);
      await page.waitForSelector('#examples figure img');
      await page.click('#camera');
      await page.waitForSelector('#snapshot:not([disabled])');
      await page.click('#snapshot');
      await exampleCount(page, 4);
      await page.click('#snapshot');
      await exampleCount(page, 5);
      const added = fs.readdirSync(path.join(project, 'images/train/pilot'));
      assert.equal(added.filter((name) => /^camera-.*\.jpg$/.test(name)).length, 2, added.join(', '));

      // Another class: the camera goes off. Its pictures of other formats get
      // thumbnails; one that cannot be decoded shows a placeholder.
      await page.evaluate(() => { window.openedCamera = document.querySelector('video.camera').srcObject; });
      const astronaut = path.join(project, 'images/train/astronaut');
      fs.copyFileSync(path.join(ROOT, 'templates/common/icons/visagor/512.png'), path.join(astronaut, 'icon.png'));
      fs.writeFileSync(path.join(astronaut, 'scan.bmp'), 'BM no picture');
      await page.click('button.class[data-path$="train/astronaut"]');
      await page.waitForSelector('figure[title="scan.bmp"]');
      await page.$eval('#examples', (grid) => { grid.scrollTop = grid.scrollHeight; });
      await page.waitForSelector('figure[title="scan.bmp"] .no-preview', { timeout: STEP_TIMEOUT });
      await page.waitForFunction(() => {
        const icon = document.querySelector('figure[title="icon.png"] img');
        return icon && icon.complete && icon.naturalWidth > 0;
      }, null, { timeout: STEP_TIMEOUT });
      assert.ok(await page.evaluate(() => window.openedCamera.getTracks().every((t) => t.readyState === 'ended')),
        'the camera stream was left open');
      // Not for the training.
      fs.rmSync(path.join(astronaut, 'icon.png'));
      fs.rmSync(path.join(astronaut, 'scan.bmp'));

      await setOption(page, 'keras_epochs', '2');
      await setOption(page, 'qnet_epochs', '30');
      assert.match(fs.readFileSync(path.join(project, 'config.py'), 'utf8'), /qnet_epochs = 30/);

      await page.click('#ribbon button.command[data-caption="&Build"]');
      await page.waitForFunction(() => /^Step \d of \d/.test(document.getElementById('build-step').textContent),
        null, { timeout: STEP_TIMEOUT });
      await page.waitForFunction(() => /exit status/.test(document.getElementById('build-status').textContent),
        null, { timeout: BUILD_TIMEOUT });
      const log = await page.textContent('#build-log');
      assert.equal(await page.textContent('#build-status'), 'exit status 0', log);
      assert.match(log, /Building of the neural network application completed/);
      await page.waitForSelector('#accuracy strong');
      assert.match(await page.textContent('#accuracy strong'), /^[01](\.\d+)?$/);
      await page.waitForSelector('#results svg.chart');

      const site = path.join(scratch, 'site');
      await page.fill('#publish-to', site);
      await page.click('#ribbon button.command[data-caption="&Publish All"]');
      // The preview's link is on the page from the start; the outcome tells that publishing is done.
      await page.waitForFunction(() => /files to/.test(document.getElementById('publish-outcome').textContent),
        null, { timeout: STEP_TIMEOUT });
      assert.ok(fs.existsSync(path.join(site, 'index.html')));

      const preview = await browser.context.newPage();
      await preview.goto(await page.getAttribute('#preview-link', 'href'));
      await waitUntilReady(preview);
      await preview.setInputFiles('#upload-file', pictures[20]);
      await preview.click('#start');
      await preview.waitForSelector('#results li', { timeout: STEP_TIMEOUT });
      const results = await preview.$$eval('#results li', (items) => items.map((item) => item.textContent));
      assert.ok(results.some((line) => /^(astronaut|officer|pilot): \d+ %$/.test(line)), results.join(', '));
      assert.deepEqual(browser.blocked, [], 'the studio and the app fetch nothing from outside the machine');
    } finally {
      await browser.close();
      await studio.close();
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });

