// Editing a face project's classes in Debian's Chromium: renaming a class
// with its test counterpart, choosing several examples (check box,
// Shift-click, keyboard) to remove to the project's trash, undoing that,
// moving examples to another class, a PNG coming in as JPEG, and the class
// view following a build's end.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, before, test } = require('node:test');
const { launchBrowser } = require('../../../templates/tests/support/browser');
const { ROOT, startStudio } = require('./studio-process');

const VELM = process.env.VELM_EXECUTABLE;
const STEP_TIMEOUT = 60 * 1000;

let scratch;
let studio;
let browser;
let page;
let project;

const classButton = (item) => `#classes button.class[data-path="${item}"]`;
const listed = (folder) => fs.readdirSync(path.join(project, folder)).sort();

// Opens the class and waits for its examples shown anew (the view before
// may be of the same class).
async function openClass(item) {
  await page.evaluate(() => document.getElementById('examples')?.classList.add('stale'));
  await page.click(classButton(item));
  await page.waitForSelector(`${classButton(item)}.selected`);
  await page.waitForSelector('#examples:not(.stale) figure.example');
}

async function shownCount() {
  return Number((await page.textContent('#example-count')).split(' ')[0]);
}

async function waitForCount(count) {
  await page.waitForFunction((wanted) => document.getElementById('example-count')?.textContent === `${wanted} files`,
    count, { timeout: STEP_TIMEOUT });
}

const chosen = () => page.$$eval('#examples figure.chosen', (figures) => figures.map((f) => f.title));

before(async () => {
  assert.ok(VELM, 'VELM_EXECUTABLE names the velm program');
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-editor-'));
  studio = startStudio(scratch);
  browser = await launchBrowser();
  page = browser.context.pages()[0] || await browser.context.newPage();
  await page.setViewportSize({ width: 1280, height: 900 });
  project = path.join(scratch, 'faces');
  await page.goto(await studio.address);
  await page.waitForSelector('#new-project');
  await page.selectOption('#new-kind', 'visagor');
  await page.fill('#new-folder', project);
  await page.click('#new-project button[type=submit]');
  await page.waitForSelector('#ribbon .command');
});

after(async () => {
  if (browser) await browser.close();
  if (studio) await studio.close();
  if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

test('renaming a class offers to rename its test counterpart too', { timeout: STEP_TIMEOUT }, async () => {
  await openClass('ImageClasses/train/officer');
  const before = listed('images/train/officer');
  await page.click('#rename-class');
  assert.equal(await page.inputValue('#ask-input'), 'officer');
  await page.fill('#ask-input', 'pilot');
  await page.click('#ask-yes');
  await page.waitForSelector('#ask-caption:text("Rename its counterpart too?")');
  await page.click('#ask-yes');
  await page.waitForSelector(`${classButton('ImageClasses/train/pilot')}.selected`);
  await page.waitForSelector(classButton('ImageClasses/test/pilot'));
  assert.equal(await page.$(classButton('ImageClasses/train/officer')), null);
  assert.deepEqual(listed('images/train/pilot'), before);
  assert.ok(fs.existsSync(path.join(project, 'images/test/pilot')));
  assert.ok(!fs.existsSync(path.join(project, 'images/train/officer')));
});

test('a refused name says why and changes nothing', { timeout: STEP_TIMEOUT }, async () => {
  await page.click('#rename-class');
  await page.fill('#ask-input', 'Astronaut');
  await page.click('#ask-yes');
  await page.waitForSelector('#notice.error');
  assert.match(await page.textContent('#notice'), /already in train/);
  assert.ok(fs.existsSync(path.join(project, 'images/train/pilot')));
});

test('several examples chosen and deleted go to the trash, and Undo brings them back', { timeout: STEP_TIMEOUT },
  async () => {
    await openClass('ImageClasses/train/pilot');
    const all = listed('images/train/pilot');
    const count = await shownCount();
    assert.equal(await page.isVisible('#selection-tools'), false);
    const figures = await page.$$('#examples figure.example');
    await figures[0].$eval('button.choose', (check) => check.click());
    await (await figures[2].$('button.choose')).click({ modifiers: ['Shift'] });
    await (await figures[4].$('figcaption')).click({ modifiers: ['Control'] });
    assert.deepEqual(await chosen(), [all[0], all[1], all[2], all[4]]);
    assert.equal(await page.textContent('#selection-count'), '4 chosen');
    await page.click('#delete-selected');
    await waitForCount(count - 4);
    assert.deepEqual(listed('images/train/pilot'), all.filter((_, i) => ![0, 1, 2, 4].includes(i)));
    assert.match(await page.textContent('#notice'), /4 files moved to the project's trash/);

    await page.click('#undo-remove');
    await waitForCount(count);
    assert.deepEqual(listed('images/train/pilot'), all);
    assert.equal(await page.isVisible('#undo-remove'), false);
  });

test('the keyboard chooses, and Move to… takes the examples to another class', { timeout: STEP_TIMEOUT },
  async () => {
    const all = listed('images/train/pilot');
    const astronauts = listed('images/train/astronaut').length;
    const count = await shownCount();
    await page.focus('#examples figure.example');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Shift+ArrowRight');
    assert.deepEqual(await chosen(), [all[1], all[2]]);
    await page.keyboard.press('Control+a');
    assert.equal((await chosen()).length, count);
    await page.keyboard.press('Escape');
    assert.deepEqual(await chosen(), []);
    await page.keyboard.press('Space');
    await page.keyboard.press('Shift+ArrowRight');
    assert.deepEqual(await chosen(), [all[2], all[3]]);
    await page.selectOption('#move-to', 'ImageClasses/train/astronaut');
    await waitForCount(count - 2);
    assert.deepEqual(listed('images/train/pilot'), all.filter((_, i) => i !== 2 && i !== 3));
    assert.equal(listed('images/train/astronaut').length, astronauts + 2);
    assert.equal(await page.textContent(`${classButton('ImageClasses/train/astronaut')} .count`),
      String(astronauts + 2));
  });

test('a PNG comes in as a JPEG, and the page says so', { timeout: STEP_TIMEOUT }, async () => {
  const count = await shownCount();
  const png = fs.readFileSync(path.join(ROOT, 'templates/common/icons/visagor/512.png'));
  await page.setInputFiles('#add-files', [{ name: 'screenshot.png', mimeType: 'image/png', buffer: png }]);
  await waitForCount(count + 1);
  assert.match(await page.textContent('#notice'), /1 of 1 files imported .*; 1 picture converted to JPEG/);
  const jpeg = fs.readFileSync(path.join(project, 'images/train/pilot/screenshot.jpg'));
  assert.deepEqual([...jpeg.subarray(0, 3)], [0xff, 0xd8, 0xff]);
  assert.ok(!fs.existsSync(path.join(project, 'images/train/pilot/screenshot.png')));
});

test('an example chosen while the class is being listed anew keeps its tools', { timeout: STEP_TIMEOUT }, async () => {
  // The listing asks whether the trash holds a removal to undo; that answer is held back while an example is chosen.
  const trash = /\/api\/project\/trash(\?|$)/;
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  let asked;
  const trashAsked = new Promise((resolve) => { asked = resolve; });
  await page.route(trash, async (route) => {
    asked();
    await held;
    await route.continue();
  });
  try {
    const png = fs.readFileSync(path.join(ROOT, 'templates/common/icons/visagor/512.png'));
    await page.setInputFiles('#add-files', [{ name: 'held.png', mimeType: 'image/png', buffer: png }]);
    await trashAsked;
    await page.$eval('#examples figure.example button.choose', (check) => check.click());
    await page.waitForSelector('#delete-selected', { state: 'visible' });
    const answered = page.waitForResponse(trash);
    release();
    await answered;
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    assert.equal((await chosen()).length, 1);
    assert.equal(await page.isVisible('#delete-selected'), true, 'the Delete button went with the late answer');
    assert.equal(await page.textContent('#selection-count'), '1 chosen');
  } finally {
    release();
    await page.unroute(trash);
  }
  await page.focus('#examples figure.example');
  await page.keyboard.press('Escape');
});

test('the class view shows what a build left out as soon as it ends', { timeout: STEP_TIMEOUT }, async () => {
  const first = listed('images/train/pilot')[0];
  // A stand-in build that leaves in its output log what the dataset step says.
  fs.writeFileSync(path.join(project, 'train_all.sh'), ['#!/bin/sh', 'mkdir -p log',
    `echo "train: left out, no face found: pilot/${first}" | tee log/build_output.log`, ''].join('\n'),
  { mode: 0o755 });
  assert.equal(await page.$('#examples figure.left-out'), null);
  await page.click('#ribbon button.command[data-caption="&Build"]');
  await page.waitForSelector('#examples figure.left-out', { timeout: STEP_TIMEOUT });
  assert.equal(await page.$eval('#examples figure.left-out', (figure) => figure.title), first);
});
