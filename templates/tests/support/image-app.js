// What the browser tests of the image apps share beyond opening the app: the
// template's app served, its test pictures, the result list of the face and
// emotion apps and its winner, scratch pictures, and the check that a file
// the browser cannot show never enables Start.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const sharp = require('sharp');
const { TIMEOUT } = require('./browser');
const { serveTemplateApp } = require('./published-app');

// The pictures of a folder with one folder per class, as { label, file },
// classes and files in name order.
function classPictures(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isDirectory())
    .map((entry) => entry.name).sort()
    .flatMap((label) => fs.readdirSync(path.join(folder, label)).sort()
      .map((file) => ({ label, file: path.join(folder, label, file) })));
}

// The texts of the result list (face and emotion apps), once it has one.
async function resultListTexts(page) {
  await page.waitForSelector('#results li', { timeout: TIMEOUT });
  return page.$$eval('#results li', (items) => items.map((item) => item.textContent));
}

// Chooses a picture, presses Start once the app lets it (at once with
// `waitForStart` false) and returns the texts of the result list.
async function classifyToList(page, file, { waitForStart = true } = {}) {
  await page.evaluate(() => document.getElementById('results').replaceChildren());
  await page.setInputFiles('#upload-file', file);
  if (waitForStart) {
    await page.waitForFunction(() => !document.getElementById('start').disabled, null, { timeout: TIMEOUT });
  }
  await page.click('#start');
  return resultListTexts(page);
}

// The class with the highest share in result lines "<class>: <n> %".
function winner(texts) {
  const shares = texts.map((text) => {
    const match = /^(.*): (\d+) %$/.exec(text);
    assert.ok(match, `result line "${text}"`);
    return { name: match[1], percent: Number(match[2]) };
  });
  return shares.reduce((best, share) => (share.percent > best.percent ? share : best));
}

// A scratch file; `write(file)` makes it, and it is removed after `use(file)`.
async function withScratchFile(name, write, use) {
  const file = path.join(os.tmpdir(), `${process.pid}-${name}`);
  await write(file);
  try {
    return await use(file);
  } finally {
    fs.rmSync(file, { force: true });
  }
}

// A plain blue picture: no face, hand or body in it.
const withBlankPicture = (use) => withScratchFile('blank.png', (file) => sharp({
  create: { width: 320, height: 240, channels: 3, background: '#336699' },
}).png().toFile(file), use);

const withBrokenPicture = (use) => withScratchFile('broken.jpg', (file) => fs.writeFileSync(file, 'not a picture'), use);

async function assertBrokenPictureKeepsStartDisabled(page) {
  await withBrokenPicture(async (file) => {
    await page.setInputFiles('#upload-file', file);
    await page.waitForTimeout(500);
    assert.equal(await page.isEnabled('#start'), false, 'Start is enabled for a file that is no picture');
  });
}

module.exports = {
  serveTemplateApp,
  classPictures,
  resultListTexts,
  classifyToList,
  winner,
  withBlankPicture,
  withBrokenPicture,
  assertBrokenPictureKeepsStartDisabled,
};
