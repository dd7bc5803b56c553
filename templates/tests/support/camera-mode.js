// Camera mode of an image app as its browser tests drive it: into camera
// mode, a capture started and its first result read, the capture stopped and
// back to image mode, with what the page shows checked at every step.
'use strict';

const assert = require('node:assert/strict');
const { TIMEOUT } = require('./browser');
const { resultListTexts } = require('./image-app');

async function textOf(page, selector, expected) {
  await page.waitForFunction(([s, t]) => document.querySelector(s).textContent === t, [selector, expected],
    { timeout: TIMEOUT }).catch(() => {});
  return page.textContent(selector);
}

const shown = (page, selectors) => Promise.all(selectors.map((selector) => page.isVisible(selector)));

// Returns what `readResult` reads of the first capture (by default the texts
// of the result list).
async function exerciseCameraMode(page, readResult = resultListTexts) {
  await page.click('#type');
  assert.equal(await textOf(page, '#type', 'Image'), 'Image');
  assert.deepEqual(await shown(page, ['#webcam', '#input-file', '#image']), [true, false, false]);
  assert.equal(await page.isEnabled('#start'), true);

  await page.click('#start');
  assert.equal(await textOf(page, '#start', 'Stop'), 'Stop');
  const texts = await readResult(page);
  assert.deepEqual(await page.$eval('#canvas', (canvas) => [canvas.width, canvas.height]), [480, 360]);

  await page.click('#start');
  assert.equal(await textOf(page, '#start', 'Start'), 'Start');
  await page.click('#type');
  assert.equal(await textOf(page, '#type', 'Webcam'), 'Webcam');
  assert.deepEqual(await shown(page, ['#webcam', '#input-file']), [false, true]);
  assert.equal(await page.$eval('#canvas', (canvas) => canvas.style.border), '1px solid gray');
  return texts;
}

module.exports = { exerciseCameraMode };
