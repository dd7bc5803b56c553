// How long a class of 2,000 pictures takes to open in the studio: from the
// click on the class until the thumbnails in view are shown, first with
// thumbnails still to make, then again from their cache.
// Usage: VELM_EXECUTABLE=build/bin/velm node host/tests/browser/open-class-bench.js
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { launchBrowser } = require('../../../templates/tests/support/browser');
const { ROOT, startStudio } = require('./studio-process');

const COUNT = 2000;
const PICTURES = path.join(ROOT, 'templates/visagor/images/train/officer');

async function openClass(page, count) {
  await page.click('button.class[data-path$="train/astronaut"]');
  await page.waitForSelector('button.class.selected[data-path$="train/astronaut"]');
  const started = Date.now();
  await page.click('button.class[data-path$="train/crowd"]');
  await page.waitForFunction((n) => {
    if (document.getElementById('example-count')?.textContent !== `${n} files`) return false;
    const box = document.getElementById('examples').getBoundingClientRect();
    const inView = [...document.querySelectorAll('#examples img')]
      .filter((img) => img.getBoundingClientRect().top < box.bottom);
    return inView.length > 0 && inView.every((img) => img.complete && img.naturalWidth > 0);
  }, count, { timeout: 120000, polling: 20 });
  return Date.now() - started;
}

(async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-studio-bench-'));
  const studio = startStudio(scratch);
  const browser = await launchBrowser();
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    await page.setViewportSize({ width: 1280, height: 900 });
    const project = path.join(scratch, 'faces');
    await page.goto(await studio.address);
    await page.waitForSelector('#new-project');
    await page.selectOption('#new-kind', 'visagor');
    await page.fill('#new-folder', project);
    await page.click('#new-project button[type=submit]');
    await page.waitForSelector('#ribbon .command');
    // 2,000 distinct files, as a camera burst or an import leaves them.
    const crowd = path.join(project, 'images/train/crowd');
    fs.mkdirSync(crowd);
    const sources = fs.readdirSync(PICTURES).map((name) => fs.readFileSync(path.join(PICTURES, name)));
    for (let i = 0; i < COUNT; i += 1) {
      fs.writeFileSync(path.join(crowd, `picture-${String(i).padStart(4, '0')}.jpg`), sources[i % sources.length]);
    }
    // The class item, as Create Class makes it for an existing folder.
    await page.click('button[data-holder$="train"]');
    await page.fill('#ask-input', 'crowd');
    await page.click('#ask-yes');
    await page.waitForSelector('button.class[data-path$="train/crowd"]');
    const cold = await openClass(page, COUNT);
    const warm = await openClass(page, COUNT);
    console.log(`open a class of ${COUNT} pictures: ${cold} ms with new thumbnails, ${warm} ms from the cache`);
  } finally {
    await browser.close();
    await studio.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
