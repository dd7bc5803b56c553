// The text apps in Chromium as a person uses them: a headline typed and
// classified, a question sent to the chat bot and its reply; and what their
// held-out benchmarks share: the held-out tables, the answer times the apps
// log, the confusion matrix.
'use strict';

const fs = require('fs');
const path = require('path');
const { TIMEOUT, openApp, waitUntilReady } = require('./browser');
const { startStaticServer } = require('./static-server');
const { shownResult } = require('./audio-app');

// Types the headline, presses Start and waits until the result region is no
// longer busy; returns the shown result ({ className, score, message }).
async function classifyHeadline(page, text) {
  await page.fill('#headline', text);
  const ended = page.evaluate((timeout) => new Promise((resolve, reject) => {
    const region = document.querySelector('.result');
    const timer = setTimeout(() => reject(new Error('no classification ended')), timeout);
    const observer = new MutationObserver(() => {
      if (region.getAttribute('aria-busy') === 'false') {
        clearTimeout(timer);
        observer.disconnect();
        resolve();
      }
    });
    observer.observe(region, { attributes: true, attributeFilter: ['aria-busy'] });
  }), TIMEOUT);
  await page.click('#start');
  await ended;
  return shownResult(page);
}

// Sends the question and returns the bot's reply once it shows, and whether
// the typing indicator showed while the bot thought.
async function ask(page, question) {
  const answered = await page.locator('.chat-message.bot').count();
  await page.fill('#message', question);
  await page.click('#send');
  const typing = await page.locator('.typing').isVisible();
  await page.locator('.chat-message.bot').nth(answered).waitFor({ timeout: TIMEOUT });
  const reply = (await page.locator('.chat-message.bot .bubble').nth(answered).textContent()).trim();
  return { reply, typing };
}

// { label, text } of every line "<label>,<text>" of a held-out table.
function readHeldOut(file) {
  return fs.readFileSync(file, 'utf8').split(/\r?\n/).filter((line) => line.trim() !== '').map((line, index) => {
    const comma = line.indexOf(',');
    if (comma < 1) throw new Error(`${file}:${index + 1}: expected "<label>,<text>"`);
    return { label: line.slice(0, comma), text: line.slice(comma + 1) };
  });
}

// The milliseconds of every "model predicting time: <seconds>" line an app
// logged: the answer's own time, the chat bot's typing pause left out.
function predictingTimes(consoleLines) {
  return consoleLines.map((line) => /^model predicting time:\s+([\d.e-]+)/.exec(line))
    .filter(Boolean).map((match) => Number(match[1]) * 1000);
}

// A row per label, a column per verdict (the labels, then any other verdict).
function confusionLines(labels, verdicts, classNames) {
  const columns = [...classNames, ...[...new Set(verdicts)].filter((v) => !classNames.includes(v)).sort()];
  const width = Math.max(...columns.map((name) => name.length)) + 1;
  const lines = [' '.repeat(width) + columns.map((name) => name.padStart(width)).join('')];
  for (const name of classNames) {
    const counts = columns.map((column) => labels.filter((label, i) => label === name && verdicts[i] === column).length);
    lines.push(name.padEnd(width) + counts.map((count) => String(count).padStart(width)).join(''));
  }
  return lines;
}

// Prints how many verdicts match their labels, per label and in all, and the
// confusion matrix.
function printAccuracy(title, labels, verdicts, classNames) {
  const right = labels.filter((label, i) => verdicts[i] === label).length;
  console.log(`${title}: ${right} of ${labels.length} right (${(right / labels.length).toFixed(3)})`);
  for (const name of classNames) {
    const total = labels.filter((label) => label === name).length;
    const hits = labels.filter((label, i) => label === name && verdicts[i] === name).length;
    console.log(`  ${name}: ${hits} of ${total}`);
  }
  for (const line of confusionLines(labels, verdicts, classNames)) console.log(`  ${line}`);
}

// A built project's app, opened and then loaded again: { app, ready }, ready
// the milliseconds from the reload until the page is ready.
async function openReloaded(project) {
  const app = await openApp(startStaticServer(path.resolve(project)));
  const started = Date.now();
  await app.page.reload();
  await waitUntilReady(app.page);
  return { app, ready: Date.now() - started };
}

// The first and the median of the later times, in whole milliseconds.
function firstAndLater(times) {
  const later = times.slice(1).sort((a, b) => a - b);
  return { first: Math.round(times[0]), later: Math.round(later[Math.floor(later.length / 2)]) };
}

module.exports = {
  ask, classifyHeadline, confusionLines, firstAndLater, openReloaded, predictingTimes, printAccuracy, readHeldOut,
};
