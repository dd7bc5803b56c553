// What the browser tests of the image apps share beyond opening the app: the
// template's app served, its test pictures, the result list of the face and
// emotion apps and its winner, scratch pictures, the check that a file the
// browser cannot show never enables Start, and the tests of pictures of every
// shape and of files cut short or unreadable, and of Start while the models
// load.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const sharp = require('sharp');
const { test } = require('node:test');
const {
  TIMEOUT, openApp, openHeldBack, waitUntilReady,
} = require('./browser');
const { serveTemplateApp } = require('./published-app');

// The pictures of a folder with one folder per class, as { label, file },
// classes and files in name order.
function classPictures(folder) {
  return fs.readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isDirectory())
    .map((entry) => entry.name).sort()
    .flatMap((label) => fs.readdirSync(path.join(folder, label)).sort()
      .map((file) => ({ label, file: path.join(folder, label, file) })));
}

// The texts of the result list (face and emotion apps) as it stands.
function shownResultList(page) {
  return page.$$eval('#results li', (items) => items.map((item) => item.textContent));
}

// The texts of the result list, once it has one.
async function resultListTexts(page) {
  await page.waitForSelector('#results li', { timeout: TIMEOUT });
  return shownResultList(page);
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

// Pictures of every shape the user may choose: after each, the picture
// stays inside its frame and the controls below take clicks.
const PICTURE_SHAPES = [['portrait', 900, 1600], ['landscape', 1600, 500], ['square', 800, 800],
  ['camera photo', 4000, 3000], ['portrait camera photo', 3000, 4000]];
const CONTROLS = ['label[for="upload-file"]', '#start', '#type'];

// The controls whose middle is covered by something else.
function coveredControls(page) {
  return page.evaluate((selectors) => selectors.filter((selector) => {
    const control = document.querySelector(selector);
    const box = control.getBoundingClientRect();
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return !(top && (top === control || control.contains(top)));
  }), CONTROLS);
}

async function checkPictureShapes(page, sample) {
  for (const [shape, width, height] of PICTURE_SHAPES) {
    await withScratchFile(`${width}x${height}.jpg`, (file) => sharp(sample)
      .resize(width, height, { fit: 'fill' }).jpeg({ quality: 80 }).toFile(file), async (file) => {
      await page.setInputFiles('#upload-file', file);
      await page.waitForFunction(() => document.getElementById('image').complete
        && document.getElementById('image').naturalWidth > 0, null, { timeout: TIMEOUT });
      assert.deepEqual(await coveredControls(page), [], `${shape} picture ${width} x ${height}`);
      const [image, frame] = await page.evaluate(() => ['image', 'canvas'].map((id) => {
        const { bottom } = document.getElementById(id).getBoundingClientRect();
        return bottom;
      }));
      assert.ok(image <= frame + 1, `${shape}: the picture (to ${image} px) ends with the canvas (${frame} px)`);
    });
  }
}

// Files the app cannot use, each named on the page: a JPEG and a PNG cut
// short (a browser would show their top part as if whole), the first 300
// bytes of a JPEG, and a file that is no picture at all.
async function brokenFiles(sample) {
  const jpeg = await sharp(sample).jpeg({ quality: 90 }).toBuffer();
  const png = await sharp(sample).png().toBuffer();
  return [
    ['JPEG cut to 40 %', 'cut.jpg', jpeg.subarray(0, Math.round(jpeg.length * 0.4)), /JPEG picture is cut short/],
    ['PNG cut to 60 %', 'cut.png', png.subarray(0, Math.round(png.length * 0.6)), /PNG picture is cut short/],
    ['300 bytes of a JPEG', 'short.jpg', jpeg.subarray(0, 300), /cut short/],
    ['text', 'notes.jpg', Buffer.from('not a picture\n'), /no picture this browser can read/],
  ];
}

// app: { classify(page, file) -> what the page shows as the result,
//   result(page) -> what it shows now ('' or [] when nothing) }
// After a picture was classified, each broken file clears the result and the
// picture, names its fault on the page and leaves nothing to classify; the
// next good picture clears the message.
async function checkBrokenFiles(page, sample, app) {
  for (const [name, fileName, bytes, message] of await brokenFiles(sample)) {
    const shown = await app.classify(page, sample);
    assert.ok(shown.length > 0, 'a result before the broken file');
    await withScratchFile(fileName, (file) => fs.writeFileSync(file, bytes), async (file) => {
      await page.setInputFiles('#upload-file', file);
      // The file is read and checked at once; no detector waits in between.
      await page.waitForFunction(() => document.getElementById('picture-message').textContent !== '', null,
        { timeout: 10000 });
      assert.match(await page.textContent('#picture-message'), message, name);
      assert.ok((await page.textContent('#picture-message')).startsWith(`${process.pid}-${fileName}: `), name);
      assert.deepEqual(await app.result(page), Array.isArray(shown) ? [] : '', `${name}: no earlier result stays`);
      assert.equal(await page.getAttribute('#image', 'src'), null, `${name}: no picture is shown`);
      if (!app.startWithoutPicture) assert.equal(await page.isEnabled('#start'), false, `${name}: Start is disabled`);
    });
  }
  await app.classify(page, sample);
  assert.equal(await page.textContent('#picture-message'), '', 'a good picture clears the message');
}

// What the image apps fetch in the page before their models are ready: the
// class map, the picture that warms the detector up.
const LOADED_BEFORE_READY = /\/(model\/model_info\.json|warmup\.jpg)(\?.*)?$/;

// Start stays disabled while the models load, a picture chosen or not, and
// is enabled for that picture once they are ready.
function defineStartWaitsForModelTest(serve, sample) {
  test('Start is disabled until the models are ready', { timeout: 2 * TIMEOUT }, async () => {
    const opened = await openHeldBack(serve(), LOADED_BEFORE_READY);
    try {
      const { page } = opened;
      await page.waitForSelector('#start');
      assert.equal(await page.isEnabled('#start'), false, 'Start while the page loads');
      await page.setInputFiles('#upload-file', sample);
      // The picture is read at once; Start must still wait for the models.
      await page.waitForFunction(() => document.getElementById('image').getAttribute('src') !== null, null,
        { timeout: TIMEOUT });
      await page.waitForTimeout(500);
      assert.equal(await page.isEnabled('#start'), false, 'Start with a picture chosen before the models are ready');
      opened.release();
      await waitUntilReady(page);
      await page.waitForFunction(() => !document.getElementById('start').disabled, null, { timeout: TIMEOUT });
    } finally {
      await opened.close();
    }
  });
}

// The test of picture input that every image app shares, with the test that
// Start waits for the models; `sample` is a picture the app classifies.
function definePictureInputTest(serve, sample, app) {
  defineStartWaitsForModelTest(serve, sample);
  test('pictures of any shape leave the controls usable; a file cut short or no picture is named on the page',
    { timeout: 3 * TIMEOUT }, async () => {
      const opened = await openApp(serve());
      try {
        await checkPictureShapes(opened.page, sample);
        await checkBrokenFiles(opened.page, sample, app);
      } finally {
        await opened.close();
      }
    });
}

module.exports = {
  serveTemplateApp,
  definePictureInputTest,
  classPictures,
  resultListTexts,
  shownResultList,
  classifyToList,
  winner,
  withBlankPicture,
  withBrokenPicture,
  assertBrokenPictureKeepsStartDisabled,
};
