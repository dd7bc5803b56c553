// The studio from the keyboard and for a screen reader, in Debian's
// Chromium: axe-core finds no serious or critical fault on the start page, a
// face project's page and the page after a build; the class buttons come
// soon after the skip link, the technical items of the tree wait behind a
// disclosure, every edit has a name of words, a thumbnail opens from the
// keyboard. Then the app's preview without publishing, the Publish button
// and the publishing folder opened on the desktop; and Lighthouse's
// accessibility score of the studio's pages.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import browserSupport from '../../../templates/tests/support/browser.js';
import { runLighthouse } from '../../../templates/tests/lighthouse/audit.mjs';
import studioProcess from './studio-process.js';

const { ROOT, startStudio } = studioProcess;
const STEP_TIMEOUT = 60 * 1000;
const AXE = path.join(ROOT, 'node_modules/axe-core/axe.min.js');
const MINIMUM_LIGHTHOUSE_ACCESSIBILITY = 0.95;
// The most Tab presses from the skip link to the first class button: the
// ribbon's commands and edits and the tree's way down to the classes.
const MOST_STOPS_BEFORE_CLASSES = 30;

let scratch;
let studio;
let browser;
let page;
let project;
let opened;

// Serious and critical faults axe finds on the page as it is now.
async function seriousFaults() {
  if (!await page.evaluate(() => 'axe' in window)) await page.addScriptTag({ path: AXE });
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations
    .map(({ id, impact, nodes }) => ({ id, impact, nodes: nodes.map((node) => node.target.join(' ')) })));
  return violations.filter((violation) => ['serious', 'critical'].includes(violation.impact));
}

before(async () => {
  assert.ok(process.env.VELM_EXECUTABLE, 'VELM_EXECUTABLE names the velm program');
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-accessibility-'));
  // The desktop's opener, as the studio finds it on its PATH, notes what it got.
  const bin = path.join(scratch, 'bin');
  opened = path.join(scratch, 'opened');
  fs.mkdirSync(bin);
  fs.writeFileSync(path.join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$*" >> '${opened}'\n`, { mode: 0o755 });
  studio = startStudio(scratch, { PATH: `${bin}:${process.env.PATH}` });
  browser = await browserSupport.launchBrowser();
  page = browser.context.pages()[0] || await browser.context.newPage();
  await page.setViewportSize({ width: 1280, height: 900 });
  project = path.join(scratch, 'faces');
});

after(async () => {
  if (browser) await browser.close();
  if (studio) await studio.close();
  if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

test('the start page: no serious fault; the skip link comes first and leads into the page', { timeout: STEP_TIMEOUT },
  async () => {
    await page.goto(await studio.address);
    await page.waitForSelector('#new-project');
    assert.deepEqual(await seriousFaults(), []);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'skip-link');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'view');
    assert.deepEqual(await page.$$eval('header, main, footer', (marks) => marks.map((mark) => mark.localName)),
      ['header', 'main', 'footer']);
  });

test('a face project from the keyboard: classes soon after the skip link, named edits, thumbnails that open',
  { timeout: STEP_TIMEOUT }, async () => {
    await page.selectOption('#new-kind', 'visagor');
    await page.fill('#new-folder', project);
    await page.click('#new-project button[type=submit]');
    await page.waitForSelector('#ribbon .command');
    await page.waitForSelector('button.class');
    assert.deepEqual(await seriousFaults(), []);

    // The tree shows the way to the classes; the rest waits, shut.
    assert.equal(await page.$eval('#technical-files', (details) => details.open), false);
    const classTree = await page.$$eval('#class-tree .tree-item', (items) => items.map((item) => item.dataset.path));
    assert.ok(classTree.some((item) => /\/train\/officer$/.test(item)), classTree.join(', '));
    assert.ok(await page.$$eval('#technical-files .tree-item', (items) => items.length) > 0);

    await page.focus('#skip-link');
    const stops = [];
    for (let i = 0; i < 100; i += 1) {
      await page.keyboard.press('Tab');
      const stop = await page.evaluate(() => {
        const element = document.activeElement;
        return { className: element.className, inTechnical: Boolean(element.closest('#technical-files ul')) };
      });
      if (/\bclass\b/.test(stop.className)) break;
      stops.push(stop);
    }
    console.log(`${stops.length} Tab stops from the skip link to the first class button`);
    assert.ok(stops.length <= MOST_STOPS_BEFORE_CLASSES, `${stops.length} stops before the first class`);
    assert.ok(!stops.some((stop) => stop.inTechnical), 'Tab went through the shut technical items');

    // Every edit of the ribbon is named with words, no two alike.
    const names = await page.$$eval('#ribbon input', (inputs) => inputs.map((input) => input.getAttribute('aria-label')));
    assert.ok(names.length >= 2, names.join(', '));
    for (const name of names) assert.match(name, /\p{L}{3}/u);
    assert.ok(names.includes('Train epoch Keras/Q-Net (Q-Net)'), names.join(', '));
    assert.equal(new Set(names).size, names.length, names.join(', '));

    // A technical item opened and chosen keeps its disclosure open.
    await page.click('#technical-files summary');
    await page.click('#technical-files .tree-item');
    await page.waitForSelector('#technical-files[open] .tree-item[aria-current="true"]');

    // A picture of the class: its thumbnail takes focus, Enter opens the picture.
    // Choosing a class draws its examples anew, also when it was chosen
    // already: wait for the new ones, not the old ones about to go.
    await page.evaluate(() => document.querySelector('#examples')?.setAttribute('data-replaced', ''));
    await page.click('button.class[data-path$="/train/officer"]');
    await page.waitForSelector('#examples:not([data-replaced]) .example a');
    // The example's own stop for the keyboard: the thumbnail, or the example
    // around it where examples are chosen from the keyboard too.
    assert.ok(await page.$eval('#examples .example', (example) => {
      const stop = example.tabIndex >= 0 ? example : example.querySelector('a');
      stop.focus();
      return document.activeElement === stop && stop.tabIndex >= 0;
    }), 'the thumbnail takes the focus');
    const [picture] = await Promise.all([browser.context.waitForEvent('page'), page.keyboard.press('Enter')]);
    await picture.waitForLoadState();
    assert.match(picture.url(), /\/files\/[0-9a-f]+\/images\/train\/officer\/[^/]+\.jpg$/);
    assert.notEqual(new URL(picture.url()).origin, new URL(page.url()).origin);
    await picture.close();
  });

test('the page after a build: no serious fault', { timeout: STEP_TIMEOUT }, async () => {
  fs.writeFileSync(path.join(project, 'train_all.sh'), '#!/bin/sh\necho "step 1 of 1: finding faces"\n',
    { mode: 0o755 });
  await page.click('#ribbon button.command[data-caption="&Build"]');
  await page.waitForFunction(() => /exit status/.test(document.getElementById('build-status').textContent),
    null, { timeout: STEP_TIMEOUT });
  await page.waitForSelector('#curve-notes');
  assert.deepEqual(await seriousFaults(), []);
});

test('the app previewed without publishing, also after a reload; Publish and the publishing folder',
  { timeout: STEP_TIMEOUT }, async () => {
    fs.writeFileSync(path.join(project, 'index.html'), '<!doctype html><title>face app</title><p>the app</p>');
    const preview = await page.getAttribute('#preview-link', 'href');
    assert.notEqual(new URL(preview).origin, new URL(page.url()).origin);
    await page.reload();
    await page.waitForSelector('#preview-link');
    assert.equal(await page.getAttribute('#preview-link', 'href'), preview);
    const app = await browser.context.newPage();
    await app.goto(preview);
    assert.equal(await app.title(), 'face app');
    const scripts = await app.goto(new URL('train_all.sh', preview).href);
    assert.equal(scripts.status(), 403, 'the preview shows only what publishing would publish');
    await app.close();
    assert.equal(fs.existsSync(path.join(studio.home, 'data/velm/published')), false, 'nothing was published');

    const site = path.join(scratch, 'site');
    await page.fill('#publish-to', site);
    await page.click('#publish-button');
    await page.waitForFunction((folder) => document.querySelector('#publish-folder code')?.textContent === folder, site,
      { timeout: STEP_TIMEOUT });
    assert.ok(fs.existsSync(path.join(site, 'index.html')));
    assert.equal(await page.$$eval('a[href^="file:"]', (links) => links.length), 0, 'no file:// link to click');
    await page.click('#open-folder');
    await page.waitForSelector('#notice.info');
    assert.equal(fs.readFileSync(opened, 'utf8'), `${site}\n`);
  });

test(`Lighthouse scores the studio's accessibility at ${MINIMUM_LIGHTHOUSE_ACCESSIBILITY} or more`,
  { timeout: 5 * STEP_TIMEOUT }, async () => {
    // The studio shows the open project's page to the address it printed.
    const lhr = await runLighthouse(await studio.address, ['accessibility']);
    const failed = Object.values(lhr.audits).filter((audit) => audit.score === 0).map((audit) => audit.id);
    console.log(`studio page accessibility: ${lhr.categories.accessibility.score}; failed: ${failed.join(', ') || 'none'}`);
    assert.ok(lhr.categories.accessibility.score >= MINIMUM_LIGHTHOUSE_ACCESSIBILITY, failed.join(', '));
  });
