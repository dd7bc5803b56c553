// The chat bot in headless Chromium, offline but for loopback: questions of
// its training data typed in, a non-empty answer from the chat box for each,
// with the first and later answer times; the app starting offline; a 360 px
// phone screen.
'use strict';

const assert = require('node:assert/strict');
const path = require('path');
const { test } = require('node:test');
const { serveTemplateApp } = require('../../tests/support/published-app');
const {
  TIMEOUT, assertDisabledUntilReady, openApp, timedRuns, waitUntilReady,
} = require('../../tests/support/browser');
const { ask } = require('../../tests/support/text-app');
const { TRAINING_QUESTIONS } = require('./questions.cjs');

const TEMPLATE = path.resolve(__dirname, '..');

const serveTrainedApp = () => serveTemplateApp(TEMPLATE);

test('every training question gets a non-empty answer, also offline', { timeout: 10 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    assert.equal(await app.page.locator('.notification').textContent(), 'Chatbot has joined the conversation');
    const { results } = await timedRuns('chat bot (with its 1500 ms wait)', TRAINING_QUESTIONS,
      (question) => ask(app.page, question.text));
    results.forEach(({ reply, typing }, i) => {
      assert.ok(reply.length > 0 && !/Something went wrong/.test(reply), `${TRAINING_QUESTIONS[i].text}: "${reply}"`);
      assert.ok(typing, 'the typing indicator shows while the bot answers');
      console.log(`${TRAINING_QUESTIONS[i].text} -> ${reply}`);
    });
    const userMessages = await app.page.locator('.chat-message.user .bubble').allTextContents();
    assert.deepEqual(userMessages, TRAINING_QUESTIONS.map((question) => question.text));

    await app.page.evaluate(() => navigator.serviceWorker.ready);
    await app.server.close();
    await app.context.setOffline(true);
    await app.page.reload();
    await waitUntilReady(app.page);
    assert.equal((await ask(app.page, TRAINING_QUESTIONS[0].text)).reply, results[0].reply);
    assert.deepEqual(app.blocked, []);
  } finally {
    await app.close();
  }
});

test('on a 360 px phone nothing scrolls sideways; the chat box keeps 600 px on a desktop', { timeout: 2 * TIMEOUT }, async () => {
  const app = await openApp(serveTrainedApp());
  try {
    await app.page.setViewportSize({ width: 360, height: 740 });
    await ask(app.page, 'How far is the sun');
    const width = await app.page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 360, `the page is ${width} px wide`);
    await app.page.setViewportSize({ width: 1024, height: 740 });
    const box = await app.page.evaluate(() => document.querySelector('.chat').getBoundingClientRect().width);
    assert.equal(box, 600);
  } finally {
    await app.close();
  }
});

// Send waits for the models: the worker that loads them is held back.
test('Send is disabled until the models are ready', { timeout: 2 * TIMEOUT },
  () => assertDisabledUntilReady(serveTrainedApp(), /model-worker[^/]*\.js$/, ['#send']));
