// The headline app in headless Chromium, offline but for loopback: test
// headlines typed in, their classes out, with the first and later answer
// times; the app starting offline; a 360 px phone screen.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { serveTemplateApp } = require('../../tests/support/published-app');
const {
  TIMEOUT, assertDisabledUntilReady, openApp, timedRuns, waitUntilReady,
} = require('../../tests/support/browser');
const { classifyHeadline } = require('../../tests/support/text-app');

const TEMPLATE = path.resolve(__dirname, '..');
const HEADLINES_PER_CLASS = 3;

const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

// { label, text } of the first test headlines of every class in data/data.csv.
function testHeadlines() {
  const seen = new Map();
  for (const line of fs.readFileSync(path.join(TEMPLATE, 'data', 'data.csv'), 'utf8').split('\r\n')) {
    const match = /^test,([^,]+),(?!")(.*)$/.exec(line);
    if (!match) continue;
    const list = seen.get(match[1]) ?? [];
    if (list.length < HEADLINES_PER_CLASS) list.push({ label: match[1], text: match[2] });
    seen.set(match[1], list);
  }
  return [...seen.values()].flat();
}

test('typed test headlines are sorted into their classes, also offline', { timeout: 10 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    assert.ok((await app.page.inputValue('#headline')).length > 0, 'the box starts with a sample headline');
    const headlines = testHeadlines();
    const { results } = await timedRuns('headline app', headlines, (item) => classifyHeadline(app.page, item.text));
    results.forEach((shown, i) => {
      assert.equal(shown.className, headlines[i].label, `${headlines[i].text}: ${JSON.stringify(shown)}`);
      assert.ok(shown.score > 0 && shown.score <= 100);
      assert.equal(shown.message, null);
    });
    // A headline without a known word names no class.
    assert.deepEqual(await classifyHeadline(app.page, 'Привет, мир 🙂'),
      { className: 'no known words', score: null, message: null });

    await app.page.evaluate(() => navigator.serviceWorker.ready);
    await app.server.close();
    await app.context.setOffline(true);
    await app.page.reload();
    await waitUntilReady(app.page);
    assert.deepEqual(await classifyHeadline(app.page, headlines[0].text), results[0]);
    assert.deepEqual(app.blocked, []);
  } finally {
    await app.close();
  }
});

test('on a 360 px phone nothing scrolls sideways; the box keeps 450 px on a desktop', { timeout: 2 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    await app.page.setViewportSize({ width: 360, height: 740 });
    await classifyHeadline(app.page, testHeadlines()[0].text);
    const width = await app.page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 360, `the page is ${width} px wide`);
    await app.page.setViewportSize({ width: 1024, height: 740 });
    const box = await app.page.evaluate(() => document.querySelector('.headline').getBoundingClientRect().width);
    assert.equal(box, 450);
  } finally {
    await app.close();
  }
});

// Start waits for the model: the worker that loads it is held back.
test('Start is disabled until the model is ready', { timeout: 2 * TIMEOUT },
  () => assertDisabledUntilReady(serveTrainedApp(), /model-worker[^/]*\.js$/, ['#start']));
