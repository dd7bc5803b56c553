// The studio's Build panel in Debian's Chromium, on a face project whose
// build script is replaced by a stand-in that prints what a real build
// prints (steps, progress, warnings, a failure) in a second instead of
// minutes: what the page makes of each.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, before, test } = require('node:test');
const { launchBrowser } = require('../../../templates/tests/support/browser');
const { startStudio } = require('./studio-process');

const VELM = process.env.VELM_EXECUTABLE;
const STEP_TIMEOUT = 60 * 1000;

let scratch;
let studio;
let browser;
let page;
let project;

// The project's build becomes `body`, a POSIX script run in the project.
function standInBuild(body) {
  fs.writeFileSync(path.join(project, 'train_all.sh'), `#!/bin/sh\n${body}\n`, { mode: 0o755 });
}

async function build() {
  await page.click('#ribbon button.command[data-caption="&Build"]');
  await page.waitForFunction(() => /exit status/.test(document.getElementById('build-status').textContent),
    null, { timeout: STEP_TIMEOUT });
}

before(async () => {
  assert.ok(VELM, 'VELM_EXECUTABLE names the velm program');
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-build-panel-'));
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

test('before any build the panel shows no stray text and no empty log', { timeout: STEP_TIMEOUT }, async () => {
  await page.waitForSelector('#build-panel');
  const text = await page.textContent('#build-panel');
  assert.doesNotMatch(text, /null|undefined/, text);
  assert.equal(await page.isVisible('#build-log'), false);
});

test('after a build without a test accuracy the panel shows no "null"', { timeout: STEP_TIMEOUT }, async () => {
  standInBuild('echo "step 1 of 1: making nothing"');
  await build();
  await page.waitForSelector('#curve-notes');
  const text = await page.textContent('#build-panel');
  assert.doesNotMatch(text, /null|undefined/, text);
  assert.equal(await page.isVisible('#build-log'), true);
});
