// Headless Chromium for the apps' browser tests: Debian's Chromium with our
// flags and a fresh profile, no address but this machine's loopback, and the
// timing of the first and later classifications; an app reopened with the
// network gone; an app opened with its models held back.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const CHROMIUM = '/usr/bin/chromium';
const BROWSER_ARGS = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// Chromium's fake camera plays this video file (see fake-camera.js).
const fakeCameraArgs = (video) => ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
  `--use-file-for-fake-video-capture=${video}`];
const TIMEOUT = 90000;

function isLoopback(address) {
  const { hostname, protocol } = new URL(address);
  if (['data:', 'blob:', 'about:'].includes(protocol)) return true;
  return hostname === 'localhost' || hostname === '[::1]' || /^127\./.test(hostname);
}

async function launchBrowser(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-browser-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, headless: true, args: [...BROWSER_ARGS, ...extraArgs],
  });
  // Offline beyond this machine: every request elsewhere fails at once.
  const blocked = [];
  await context.route((url) => !isLoopback(url.href), (route) => {
    blocked.push(route.request().url());
    return route.abort('blockedbyclient');
  });
  return {
    context,
    blocked,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

async function waitUntilReady(page, timeout = TIMEOUT) {
  await page.waitForSelector('#spinner', { state: 'hidden', timeout });
}

// Opens the app served by `serving` (a promise of { url, close }) and waits
// until its spinner is gone. A page that names a failure in its status line
// fails the opening with that text.
async function openApp(serving, extraArgs = []) {
  const server = await serving;
  const browser = await launchBrowser(extraArgs);
  const page = browser.context.pages()[0] || await browser.context.newPage();
  const consoleLines = [];
  page.on('console', (message) => consoleLines.push(message.text()));
  await page.goto(server.url);
  await waitUntilReady(page);
  const status = await page.$eval('#status', (element) => element.textContent).catch(() => null);
  if (status) {
    await browser.close();
    await server.close();
    throw new Error(`the app did not start: ${status}\n${consoleLines.join('\n')}`);
  }
  return {
    server,
    context: browser.context,
    page,
    blocked: browser.blocked,
    consoleLines,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

// Opens the app served by `serving` with the requests whose address matches
// `held` kept back until release(): the page as it is while its models load.
async function openHeldBack(serving, held) {
  const server = await serving;
  const browser = await launchBrowser();
  const page = browser.context.pages()[0] || await browser.context.newPage();
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route(held, async (route) => {
    await released;
    await route.continue();
  });
  // A page whose load event waits for what is held back is opened all the same.
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  return {
    page,
    release,
    close: async () => {
      release();
      await browser.close();
      await server.close();
    },
  };
}

// The controls named by `selectors` are disabled while the requests that
// `held` matches are kept back (the models load), and enabled once the app
// is ready.
async function assertDisabledUntilReady(serving, held, selectors) {
  const opened = await openHeldBack(serving, held);
  try {
    const { page } = opened;
    const disabled = () => Promise.all(selectors.map(async (selector) => {
      await page.waitForSelector(selector, { state: 'attached' });
      return page.$eval(selector, (control) => control.disabled);
    }));
    // Long enough for a page that would enable them before the models come.
    await page.waitForTimeout(1000);
    assert.deepEqual(await disabled(), selectors.map(() => true), `${selectors.join(', ')} while the models load`);
    opened.release();
    await waitUntilReady(page);
    assert.deepEqual(await disabled(), selectors.map(() => false), `${selectors.join(', ')} once the app is ready`);
  } finally {
    await opened.close();
  }
}

// Once the service worker holds the app: the server gone, the browser
// offline, the page loaded again and ready.
async function reopenOffline(app) {
  await app.page.evaluate(() => navigator.serviceWorker.ready);
  await app.server.close();
  await app.context.setOffline(true);
  await app.page.reload();
  await waitUntilReady(app.page);
}

// Runs `classify(item)` for each item and measures each run; prints the
// first and the median of the later times. Returns { results, first, later }.
async function timedRuns(label, items, classify) {
  const results = [];
  const times = [];
  for (const item of items) {
    const started = Date.now();
    results.push(await classify(item));
    times.push(Date.now() - started);
  }
  const later = times.slice(1).sort((a, b) => a - b);
  const median = later.length ? later[Math.floor(later.length / 2)] : NaN;
  console.log(`${label}: first classification ${times[0]} ms, later ones ${median} ms (median of ${later.length}), `
    + `first / later ${(times[0] / median).toFixed(2)}`);
  return { results, first: times[0], later: median };
}

module.exports = {
  BROWSER_ARGS, TIMEOUT, assertDisabledUntilReady, fakeCameraArgs, isLoopback, launchBrowser, openApp, openHeldBack,
  reopenOffline, timedRuns, waitUntilReady,
};
