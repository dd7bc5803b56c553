// The studio's Build panel in Debian's Chromium, on a face project whose
// build script is replaced by a stand-in that prints what a real build
// prints (steps, progress, warnings, a failure) in a second instead of
// minutes: what the page makes of each; and the page around it (classes in
// pairs, the notice bar, the camera, the icon).
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, before, test } = require('node:test');
const { fakeCameraArgs, launchBrowser } = require('../../../templates/tests/support/browser');
const { writeFakeCameraVideo } = require('../../../templates/tests/support/fake-camera');
const { ROOT, startStudio } = require('./studio-process');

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
  // The status of the build before is no answer.
  await page.$eval('#build-status', (status) => { status.textContent = ''; });
  await page.click('#ribbon button.command[data-caption="&Build"]');
  await page.waitForFunction(() => /exit status/.test(document.getElementById('build-status').textContent),
    null, { timeout: STEP_TIMEOUT });
}

before(async () => {
  assert.ok(VELM, 'VELM_EXECUTABLE names the velm program');
  scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-build-panel-'));
  studio = startStudio(scratch);
  // The camera shows a face, for the live app to find.
  const video = await writeFakeCameraVideo(path.join(ROOT, 'templates/visagor/images/train/officer/officer_05.jpg'),
    path.join(scratch, 'camera.y4m'));
  browser = await launchBrowser(fakeCameraArgs(video));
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

test('progress within a step: items done of all and the time left', { timeout: STEP_TIMEOUT }, async () => {
  // The build waits at each point until the test has seen the page there.
  const wait = (name) => `while [ ! -e ${name} ]; do sleep 0.1; done`;
  standInBuild([
    'echo "step 1 of 2: finding faces"', 'echo "  progress: 30/120 pictures, 42 s left"', wait('seen1'),
    'echo "step 2 of 2: training"', 'echo "  progress: 3/4 epochs"', wait('seen2'),
  ].join('\n'));
  await page.click('#ribbon button.command[data-caption="&Build"]');
  const state = async (within) => {
    await page.waitForFunction((text) => document.getElementById('build-within').textContent === text, within,
      { timeout: STEP_TIMEOUT });
    return { step: await page.textContent('#build-step'), bar: await page.$eval('#build-progress', (bar) => bar.value) };
  };
  const first = await state('30 of 120 pictures, about 42 s left');
  assert.equal(first.step, 'Step 1 of 2: finding faces');
  assert.ok(Math.abs(first.bar - 0.125) < 1e-6, `bar at ${first.bar}`);
  fs.writeFileSync(path.join(project, 'seen1'), '');
  const second = await state('3 of 4 epochs');
  assert.equal(second.step, 'Step 2 of 2: training');
  assert.ok(Math.abs(second.bar - 0.875) < 1e-6, `bar at ${second.bar}`);
  fs.writeFileSync(path.join(project, 'seen2'), '');
  await page.waitForFunction(() => /exit status/.test(document.getElementById('build-status').textContent),
    null, { timeout: STEP_TIMEOUT });
  assert.equal(await page.textContent('#build-within'), '');
});

test('a failed build names its step and last error lines; long lines wrap; no TensorFlow.js advice',
  { timeout: STEP_TIMEOUT }, async () => {
    const long = 'x'.repeat(3000);
    standInBuild([
      'echo "step 1 of 2: finding faces"', 'echo "step 2 of 2: training"',
      'echo "============================"',
      'echo "Hi, looks like you are running TensorFlow.js in Node.js. To speed things up dramatically, install our node backend."',
      'echo "============================"',
      `echo "${long}"`, 'echo "Traceback (most recent call last):"', 'echo "ValueError: class pilot has no pictures"',
      'echo "Build step \\"python train.py\\" failed with exit code 1" >&2', 'exit 1',
    ].join('\n'));
    await build();
    await page.waitForSelector('#build-failure:not([hidden])');
    const reason = await page.textContent('#build-failure');
    assert.match(reason, /failed in step 2 of 2: training/);
    assert.match(reason, /ValueError: class pilot has no pictures/);
    assert.match(reason, /failed with exit code 1/);
    assert.doesNotMatch(await page.textContent('#build-panel'), /node backend|TensorFlow\.js in Node/);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
      'the page grew wider than the window');

    // The next build that succeeds takes the reason away.
    standInBuild('echo "step 1 of 1: nothing"');
    await build();
    assert.equal(await page.isVisible('#build-failure'), false);
  });

test('warnings are listed with class and picture, and the build is marked as warned', { timeout: STEP_TIMEOUT },
  async () => {
    const noFace = 'faces: 1 picture left out, no face found: pilot/camera-1.jpg';
    const empty = 'faces: class "diver" has no pictures and is left out of training';
    standInBuild([
      'echo "step 1 of 1: finding faces"', `echo '  warning: ${noFace}'`, `echo '  warning: ${empty}'`,
      'echo "Warnings:"', `echo '  warning: ${noFace}'`, `echo '  warning: ${empty}'`,
    ].join('\n'));
    await build();
    assert.equal(await page.textContent('#build-status'), 'exit status 0, 2 warnings');
    assert.equal(await page.getAttribute('#build-status', 'class'), 'warned');
    assert.deepEqual(await page.$$eval('#build-warnings li', (items) => items.map((item) => item.textContent)),
      [noFace, empty]);

    standInBuild('echo "step 1 of 1: finding faces"');
    await build();
    assert.equal(await page.textContent('#build-status'), 'exit status 0');
    assert.equal(await page.getAttribute('#build-status', 'class'), 'succeeded');
    assert.equal(await page.isVisible('#build-warnings'), false);
  });

test('Publish All after a failed build says the app comes from an earlier build', { timeout: STEP_TIMEOUT },
  async () => {
    standInBuild('exit 2');
    await build();
    await page.fill('#publish-to', path.join(scratch, 'site'));
    await page.click('#ribbon button.command[data-caption="&Publish All"]');
    await page.waitForSelector('#publish-warning', { timeout: STEP_TIMEOUT });
    assert.match(await page.textContent('#publish-warning'), /last build failed \(exit status 2\).*earlier build/);
  });

test('the notice bar leaves the page scrollable clear of it, and can be dismissed', { timeout: STEP_TIMEOUT },
  async () => {
    // The warning of the test before stays, as errors do; narrow, it takes several lines.
    await page.setViewportSize({ width: 640, height: 700 });
    try {
      await page.waitForSelector('#notice.error');
      await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
      const [panelBottom, noticeTop, noticeHeight] = await page.evaluate(() => [
        document.getElementById('publish-panel').getBoundingClientRect().bottom,
        document.getElementById('notice').getBoundingClientRect().top,
        document.getElementById('notice').offsetHeight]);
      assert.ok(noticeHeight > 60, `a notice of ${noticeHeight} px shows no fault`);
      assert.ok(panelBottom <= noticeTop, `the last panel ends at ${panelBottom}, under the notice at ${noticeTop}`);
      await page.click('#notice button');
      assert.equal(await page.isVisible('#notice'), false);
      await page.waitForFunction(() => document.body.style.paddingBottom === '');
    } finally {
      await page.setViewportSize({ width: 1280, height: 900 });
    }
  });

test('the page loads without a failed request, with its own icon', { timeout: STEP_TIMEOUT }, async () => {
  const failed = [];
  const listen = (response) => { if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`); };
  page.on('response', listen);
  try {
    await page.reload();
    await page.waitForSelector('#ribbon .command');
    await page.waitForTimeout(500);
  } finally {
    page.off('response', listen);
  }
  assert.deepEqual(failed, []);
  const icon = await page.evaluate(async () => {
    const response = await fetch(document.querySelector('link[rel=icon]').href);
    return [response.status, response.headers.get('Content-Type')];
  });
  assert.deepEqual(icon, [200, 'image/svg+xml']);
});

test('a new training class offers its test class, and a build says which classes have no test examples',
  { timeout: STEP_TIMEOUT }, async () => {
    await page.click('button[data-holder$="train"]');
    await page.waitForSelector('#ask[open]');
    await page.fill('#ask-input', 'pilot');
    await page.click('#ask-yes');
    await page.waitForSelector('button.class.selected[data-path$="train/pilot"]');
    // Offered under test only: train has it.
    assert.deepEqual(await page.$$eval('button.offer', (offers) => offers.map((o) => [o.dataset.offerHolder, o.dataset.offer])),
      [[await page.getAttribute('button[data-holder$="test"]', 'data-holder'), 'pilot']]);

    standInBuild('echo "step 1 of 1: nothing"');
    await build();
    await page.waitForSelector('#untested');
    assert.match(await page.textContent('#untested'), /^No test examples for pilot:/);

    await page.click('button.offer[data-offer="pilot"]');
    await page.waitForSelector('button.class.selected[data-path$="test/pilot"]');
    assert.ok(fs.existsSync(path.join(project, 'images/test/pilot')));
    assert.equal(await page.$('button.offer'), null);
  });

test('a picture the build left out has a badge with the reason', { timeout: STEP_TIMEOUT }, async () => {
  standInBuild([
    'echo "step 1 of 1: finding faces"', 'mkdir -p log',
    'echo "train: left out, no face found: officer/officer_05.jpg" > log/build_output.log',
  ].join('\n'));
  await build();
  await page.click('button.class[data-path$="train/officer"]');
  await page.waitForSelector('figure.left-out');
  assert.deepEqual(await page.$$eval('figure.left-out', (figures) => figures.map((f) => [f.title, f.textContent])),
    [['officer_05.jpg', 'left out: no face foundofficer_05.jpg']]);
});

test('the camera\'s picture opens below the class tools, leaving the heading in place', { timeout: STEP_TIMEOUT },
  async () => {
    // The class's examples shown anew, not those of the test before.
    await page.$eval('#examples', (grid) => { grid.dataset.earlier = 'yes'; }).catch(() => {});
    await page.click('button.class[data-path$="train/officer"]');
    await page.waitForFunction(() => {
      const grid = document.getElementById('examples');
      return grid && !grid.dataset.earlier && document.getElementById('camera');
    });
    const heading = () => page.$eval('.example-tools h3', (h3) => h3.getBoundingClientRect().top);
    const before = await heading();
    await page.click('#camera');
    await page.waitForSelector('#snapshot:not([disabled])');
    await page.waitForFunction(() => document.querySelector('video.camera').videoHeight > 0);
    assert.equal(await heading(), before);
    assert.equal(await page.$('.example-tools video'), null);
    await page.click('#camera');
  });

test('see why: the test\'s confusion, and a wrong example opens among its class', { timeout: STEP_TIMEOUT },
  async () => {
    const results = {
      classes: ['astronaut', 'officer'], nothing: null, matrix: [[2, 1], [0, 3]],
      wrong: [{ file: 'images/test/astronaut/astronaut_test_2.jpg', class: 'astronaut', answer: 'officer' }],
    };
    standInBuild(['echo "step 1 of 1: testing"', 'mkdir -p log',
      `cat > log/test_results.json <<'END'\n${JSON.stringify(results)}\nEND`].join('\n'));
    await build();
    await page.waitForSelector('#confusion');
    const cells = await page.$$eval('#confusion tbody tr', (rows) => rows.map((row) =>
      [...row.children].map((cell) => `${cell.textContent}${cell.className ? `:${cell.className}` : ''}`)));
    assert.deepEqual(cells, [['astronaut', '2:right', '1:wrong', '67 %:row-share'],
      ['officer', '0:none', '3:right', '100 %:row-share']]);
    assert.match(await page.textContent('#test-results'), /1 test example was answered wrongly/);
    assert.match(await page.textContent('#wrong-examples'), /astronaut_test_2\.jpg\s*astronaut taken for officer/);
    await page.waitForFunction(() => {
      const image = document.querySelector('#wrong-examples img');
      return image && image.complete && image.naturalWidth > 0;
    }, null, { timeout: STEP_TIMEOUT });

    await page.click('#wrong-examples button');
    await page.waitForSelector('button.class.selected[data-path$="test/astronaut"]');
    await page.waitForSelector('#examples figure.flagged[title="astronaut_test_2.jpg"]');

    // The next build without a test leaves none of it: the file is the build before's.
    const earlier = new Date(Date.now() - 60 * 1000);
    fs.utimesSync(path.join(project, 'log/test_results.json'), earlier, earlier);
    standInBuild('echo "step 1 of 1: nothing"');
    await build();
    await page.waitForSelector('#curve-notes');
    assert.equal(await page.$('#confusion'), null);
  });

test('try it live: the built app runs in the page with the camera, beside the classes', { timeout: 3 * STEP_TIMEOUT },
  async () => {
    standInBuild('echo "step 1 of 1: nothing"');
    await build();
    await page.waitForSelector('#live-start');
    assert.deepEqual(await page.$$eval('#live-classes strong', (names) => names.map((name) => name.textContent)),
      ['astronaut', 'officer', 'pilot']);
    await page.click('#live-start');
    const frame = await page.waitForSelector('#live-app');
    assert.equal(await frame.getAttribute('allow'), 'camera; microphone');
    const preview = await page.evaluate(async () => (await (await fetch('/api/project')).json()).preview);
    assert.equal(await frame.getAttribute('src'), preview);
    // Not the studio's origin: the app has none of its rights.
    assert.notEqual(new URL(preview).origin, new URL(page.url()).origin);
    const app = await frame.contentFrame();
    await app.waitForSelector('#spinner', { state: 'hidden', timeout: 2 * STEP_TIMEOUT });
    await app.click('#type');
    await app.waitForFunction(() => document.getElementById('webcam').videoWidth > 0, null, { timeout: STEP_TIMEOUT });
    await app.click('#start');
    await app.waitForSelector('#results li', { timeout: STEP_TIMEOUT });
    const shares = await app.$$eval('#results li', (items) => items.map((item) => item.textContent));
    assert.ok(shares.some((line) => /^(astronaut|officer): \d+ %$/.test(line)), shares.join(', '));
  });

// Opens the class and waits for its examples shown anew, so that the camera
// button clicked next is the one of the view that stays.
async function openClassAnew(item) {
  await page.$eval('#examples', (grid) => { grid.dataset.earlier = 'yes'; }).catch(() => {});
  await page.click(`button.class[data-path$="${item}"]`);
  await page.waitForFunction(() => {
    const grid = document.getElementById('examples');
    return grid && !grid.dataset.earlier && document.getElementById('camera');
  });
}

test('holding the burst button takes pictures until it is let go', { timeout: STEP_TIMEOUT }, async () => {
  await openClassAnew('train/astronaut');
  const folder = path.join(project, 'images/train/astronaut');
  const cameraPictures = () => fs.readdirSync(folder).filter((name) => /^camera-.*\.jpg$/.test(name));
  const before = cameraPictures().length;
  await page.click('#camera');
  await page.waitForSelector('#burst:not([disabled])');
  await page.waitForFunction(() => document.querySelector('video.camera').videoHeight > 0);
  await page.hover('#burst');
  await page.mouse.down();
  await page.waitForTimeout(1300);
  await page.mouse.up();
  await page.waitForFunction((n) => document.querySelectorAll('#examples figure[title^="camera-"]').length > n, before,
    { timeout: STEP_TIMEOUT });
  const taken = cameraPictures().length - before;
  // One picture every 250 ms while held, the first at once: about six in 1.3 s, never one taken after.
  assert.ok(taken >= 3 && taken <= 7, `${taken} pictures`);
  await page.waitForTimeout(800);
  assert.equal(cameraPictures().length - before, taken, 'pictures were taken after the button was let go');
  // The burst's pictures are checked with the project's detector one after the other; the next test swaps that
  // detector, so they must all be checked before this one ends.
  await page.waitForFunction(() => !['', 'Checking…'].includes(document.getElementById('camera-check').textContent),
    null, { timeout: STEP_TIMEOUT });
  await page.click('#camera');
});

test('a picture taken in which the build\'s detector finds nothing is named at once and marked',
  { timeout: STEP_TIMEOUT }, async () => {
    // The project's detector module as the generator loads it, a stand-in that finds nothing.
    const detector = path.join(project, 'utils/data.js');
    const real = fs.readFileSync(detector);
    fs.writeFileSync(detector, 'exports.faceDetection = async () => ({ prepare: async (b) => b, detect: async () => [] });\n');
    try {
      await openClassAnew('train/officer');
      await page.click('#camera');
      await page.waitForSelector('#snapshot:not([disabled])');
      await page.waitForFunction(() => document.querySelector('video.camera').videoHeight > 0);
      await page.click('#snapshot');
      await page.waitForFunction(() => /^no face found: camera-.*\.jpg$/.test(document.getElementById('camera-check').textContent),
        null, { timeout: STEP_TIMEOUT });
      const name = (await page.textContent('#camera-check')).replace('no face found: ', '');
      await page.waitForSelector(`#examples figure.nothing-found[title="${name}"]`);
      assert.match(await page.textContent('#notice'), /no face found in camera-.*: the build would leave it out/);
      await page.click('#camera');
    } finally {
      fs.writeFileSync(detector, real);
    }
  });
