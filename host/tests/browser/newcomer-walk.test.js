// A newcomer's first walk through velm studio in Debian's Chromium, offline,
// with a fake camera and a fake microphone: a face project from the start
// page through a class and its test class, pictures dropped and taken with
// the camera, a real build (few epochs) followed within its steps, what the
// test found, the app live in the page and publishing; then a recording with
// the level meter in a speech commands project.
// With STUDIO_SCREENSHOTS=<folder> it also takes the README's screenshots.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { fakeCameraArgs, launchBrowser } = require('../../../templates/tests/support/browser');
const { writeFakeCameraVideo } = require('../../../templates/tests/support/fake-camera');
const { ROOT, startStudio } = require('./studio-process');
const { dropFiles, exampleCount: exampleCountWithin, newProject } = require('./studio-page');

const VELM = process.env.VELM_EXECUTABLE;
const OFFICER = path.join(ROOT, 'templates/visagor/images/train/officer');
const BUILD_TIMEOUT = 20 * 60 * 1000;
const STEP_TIMEOUT = 90 * 1000;
const exampleCount = (page, count) => exampleCountWithin(page, count, STEP_TIMEOUT);
const SHOTS = process.env.STUDIO_SCREENSHOTS;




async function setOption(page, key, value) {
  await page.fill(`#ribbon input[data-key="${key}"]`, value);
  await page.press(`#ribbon input[data-key="${key}"]`, 'Enter');
  await page.waitForFunction(([k, v]) => document.querySelector(`#ribbon input[data-key="${k}"]`).value === v,
    [key, value]);
}

test('a newcomer\'s face project: classes, camera, a PNG, trash and back, rename, build, see why, live, publish',
  { timeout: BUILD_TIMEOUT + 10 * STEP_TIMEOUT }, async () => {
    assert.ok(VELM, 'VELM_EXECUTABLE names the velm program');
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-walk-'));
    const studio = startStudio(scratch);
    const video = await writeFakeCameraVideo(path.join(OFFICER, 'officer_05.jpg'), path.join(scratch, 'camera.y4m'));
    const browser = await launchBrowser(fakeCameraArgs(video));
    try {
      const page = browser.context.pages()[0] || await browser.context.newPage();
      await page.setViewportSize({ width: 1280, height: 900 });
      const project = path.join(scratch, 'faces');
      await newProject(page, await studio.address, 'visagor', project);

      // A new training class; the page offers the test class of the same name, one click away.
      await page.click('button[data-holder$="train"]');
      await page.waitForSelector('#ask[open]');
      await page.fill('#ask-input', 'pilot');
      await page.click('#ask-yes');
      await page.waitForSelector('button.class.selected[data-path$="train/pilot"]');
      await page.click('button.offer[data-offer="pilot"]');
      await page.waitForSelector('button.class.selected[data-path$="test/pilot"]');
      assert.equal(await page.$('button.offer'), null, 'the class is still offered');

      const pictures = fs.readdirSync(OFFICER).sort().map((name) => path.join(OFFICER, name));
      await dropFiles(page, [pictures[20]]);
      await exampleCount(page, 1);
      await page.click('button.class[data-path$="train/pilot"]');
      await page.waitForSelector('button.class.selected[data-path$="train/pilot"]');
      await dropFiles(page, pictures.slice(0, 3));
      await exampleCount(page, 3);
      await page.click('#camera');
      await page.waitForSelector('#snapshot:not([disabled])');
      await page.waitForFunction(() => document.querySelector('video.camera').videoHeight > 0);
      await page.click('#snapshot');
      await exampleCount(page, 4);
      // Checked at once with the build's face detector: the camera shows a face.
      await page.waitForFunction(() => document.getElementById('camera-check').textContent === 'Checked: fine', null,
        { timeout: STEP_TIMEOUT });
      await page.click('#camera');
      const taken = fs.readdirSync(path.join(project, 'images/train/pilot')).filter((name) => name.startsWith('camera-'));
      assert.equal(taken.length, 1, taken.join(', '));

      // A PNG (a face, made in the page from a JPEG) comes in as the JPEG the module keeps.
      const jpeg = fs.readFileSync(pictures[3]).toString('base64');
      const png = Buffer.from(await page.evaluate(async (data) => {
        const image = new Image();
        image.src = `data:image/jpeg;base64,${data}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        canvas.getContext('2d').drawImage(image, 0, 0);
        return canvas.toDataURL('image/png').split(',')[1];
      }, jpeg), 'base64');
      await page.setInputFiles('#add-files', [{ name: 'portrait.png', mimeType: 'image/png', buffer: png }]);
      await exampleCount(page, 5);
      assert.match(await page.textContent('#notice'), /1 picture converted to JPEG/);
      assert.ok(fs.existsSync(path.join(project, 'images/train/pilot/portrait.jpg')));

      // A picture removed goes to the project's trash, and comes back.
      await page.$eval('#examples figure[title="portrait.jpg"] button.choose', (check) => check.click());
      await page.click('#delete-selected');
      await exampleCount(page, 4);
      assert.ok(!fs.existsSync(path.join(project, 'images/train/pilot/portrait.jpg')));
      await page.click('#undo-remove');
      await exampleCount(page, 5);
      assert.ok(fs.existsSync(path.join(project, 'images/train/pilot/portrait.jpg')));

      // The class renamed, its test class with it.
      await page.click('#rename-class');
      await page.fill('#ask-input', 'aviator');
      await page.click('#ask-yes');
      await page.waitForSelector('#ask-caption:text("Rename its counterpart too?")');
      await page.click('#ask-yes');
      await page.waitForSelector('button.class.selected[data-path$="train/aviator"]');
      await page.waitForSelector('button.class[data-path$="test/aviator"]');
      await exampleCount(page, 5);
      if (SHOTS) {
        await page.mouse.move(0, 0);
        await page.waitForFunction(() => [...document.querySelectorAll('#examples img')]
          .every((img) => img.complete && img.naturalWidth > 0));
        await page.screenshot({ path: path.join(SHOTS, 'studio-classes.png') });
      }

      await setOption(page, 'keras_epochs', SHOTS ? '10' : '3');
      await setOption(page, 'qnet_epochs', '30');
      await page.click('#ribbon button.command[data-caption="&Build"]');
      // Progress within a step: items done of all, beside the step.
      await page.waitForFunction(() => /^Step \d of \d/.test(document.getElementById('build-step').textContent)
        && /^\d+ of \d+ /.test(document.getElementById('build-within').textContent), null, { timeout: BUILD_TIMEOUT });
      const bar = await page.$eval('#build-progress', (progress) => progress.value);
      assert.ok(bar > 0 && bar < 1, `the bar stands at ${bar}`);
      if (SHOTS) await page.locator('#build-panel').screenshot({ path: path.join(SHOTS, 'studio-build.png') });
      await page.waitForFunction(() => /exit status/.test(document.getElementById('build-status').textContent),
        null, { timeout: BUILD_TIMEOUT });
      const log = await page.textContent('#build-log');
      assert.match(await page.textContent('#build-status'), /^exit status 0/, log.slice(-3000));

      // What the test found: its accuracy and the confusion it comes from.
      await page.waitForSelector('#accuracy strong');
      const accuracy = Number(await page.textContent('#accuracy strong'));
      await page.waitForSelector('#confusion');
      const matrix = await page.$$eval('#confusion tbody tr', (rows) => rows.map((row) =>
        [...row.querySelectorAll('td:not(.row-share)')].map((cell) => Number(cell.textContent))));
      const examples = matrix.flat().reduce((sum, count) => sum + count, 0);
      const right = matrix.reduce((sum, row, index) => sum + row[index], 0);
      assert.ok(examples > 0 && examples <= 7, `${examples} test pictures of 7`);
      assert.match(await page.textContent('#confusion thead'), /aviator/);
      assert.ok(Math.abs(right / examples - accuracy) < 1e-9, `${right} of ${examples} against ${accuracy}`);
      const wrong = await page.$$('#wrong-examples li');
      assert.equal(wrong.length, examples - right);

      // The app as built, live in the page with the camera.
      await page.click('#live-start');
      const app = await (await page.waitForSelector('#live-app')).contentFrame();
      await app.waitForSelector('#spinner', { state: 'hidden', timeout: STEP_TIMEOUT });
      await app.click('#type');
      await app.waitForFunction(() => document.getElementById('webcam').videoWidth > 0, null, { timeout: STEP_TIMEOUT });
      await app.click('#start');
      await app.waitForSelector('#results li', { timeout: STEP_TIMEOUT });
      const shares = await app.$$eval('#results li', (items) => items.map((item) => item.textContent));
      assert.ok(shares.some((line) => /^(astronaut|aviator|officer): \d+ %$/.test(line)), shares.join(', '));
      if (SHOTS) {
        await page.locator('#results').screenshot({ path: path.join(SHOTS, 'studio-live.png') });
      }
      await app.click('#start');

      // Publishing with the panel's own button, to a folder.
      const site = path.join(scratch, 'site');
      await page.fill('#publish-to', site);
      await page.click('#publish-button');
      await page.waitForFunction(() => /files to/.test(document.getElementById('publish-outcome').textContent),
        null, { timeout: STEP_TIMEOUT });
      assert.ok(fs.existsSync(path.join(site, 'index.html')));
      assert.deepEqual(browser.blocked, [], 'the studio and the app fetch nothing from outside the machine');
    } finally {
      await browser.close();
      await studio.close();
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });

test('a newcomer\'s recording in a speech commands project, with the level meter',
  { timeout: 5 * STEP_TIMEOUT, skip: !fs.existsSync(path.join(ROOT, 'templates/vocatrix/pwa.pwa')) }, async () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-walk-'));
    const studio = startStudio(scratch);
    const browser = await launchBrowser(['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream']);
    try {
      const page = browser.context.pages()[0] || await browser.context.newPage();
      const project = path.join(scratch, 'speech');
      await newProject(page, await studio.address, 'vocatrix', project);
      await page.click('button.class[data-path$="train/yes"]');
      await page.waitForSelector('#record-sound');
      const before = await page.$$eval('#examples figure.sound', (items) => items.length);
      // The meter and the second move while it records.
      await page.evaluate(() => {
        window.seen = { level: 0, share: 0 };
        const watch = () => {
          window.seen.level = Math.max(window.seen.level, document.getElementById('sound-level').value);
          window.seen.share = Math.max(window.seen.share, document.getElementById('sound-window').value);
          requestAnimationFrame(watch);
        };
        watch();
      });
      await page.click('#record-sound');
      await exampleCount(page, before + 1);
      const seen = await page.evaluate(() => window.seen);
      assert.ok(seen.level > 0, 'the level meter never moved');
      assert.ok(seen.share > 0.5, `the second filled to ${seen.share}`);
      // Chromium's fake microphone beeps: loud enough for the app.
      assert.match(await page.textContent('#sound-said'), /^Loudest: -\d+ dB$/);
      const recorded = fs.readdirSync(path.join(project, 'data/train/yes')).filter((name) => name.startsWith('microphone-'));
      assert.equal(recorded.length, 1);
      const wav = fs.readFileSync(path.join(project, 'data/train/yes', recorded[0]));
      assert.equal(wav.toString('ascii', 0, 4), 'RIFF');
      assert.equal(wav.readUInt16LE(22), 1, 'mono');
      assert.equal(wav.readUInt32LE(24), 16000, '16 kHz');
      assert.equal(wav.readUInt32LE(40), 32000, 'one second of 16-bit samples');
      assert.ok(await page.$(`#examples figure.sound[title="${recorded[0]}"] audio`), 'the recording is not listed');
      assert.deepEqual(browser.blocked, []);
    } finally {
      await browser.close();
      await studio.close();
      fs.rmSync(scratch, { recursive: true, force: true });
    }
  });
