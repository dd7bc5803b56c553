// How well and how quickly the speech and speaker apps answer, in headless
// Chromium without a GPU:
//   node templates/tests/bench/audio-apps.js [vocatrix] [voxident]
// For each app, served from its template folder (built by the repository's
// build) as the tests serve it: the time from navigation until it can
// classify, then every clip of the template's test set (voices no training
// clip comes from, or new sentences of the enrolled voices) chosen as a file,
// with the first and the median later answer time, the accuracy with counts,
// the confusion matrix, and how many answers the build side
// (classify_clips.py, where the build's test accuracy comes from) gives alike.
// The speech app's test clips of other words than the commands (the class
// _unknown_, never shown) count apart: how many of them give nothing heard.
// The answer times are also given as the page measures them, from the file
// input's change to the end of the classification: setting a file from
// Playwright takes tens of milliseconds of its own, which no person waits for.
'use strict';

const path = require('path');
const { launchBrowser, timedRuns, waitUntilReady } = require('../support/browser');
const { buildSideAnswers, classifySound, testClips } = require('../support/audio-app');
const { startStaticServer } = require('../support/static-server');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const NOTHING = { vocatrix: 'no command heard', voxident: 'no speaker recognised' };
const UNKNOWN = '_unknown_';

// Rows: the clips' classes; columns: the answers, the last one nothing heard.
function confusionMatrix(labels, answers, classNames, nothing) {
  const columns = [...classNames, nothing];
  const heads = [...classNames, 'nothing'];
  const width = Math.max(...heads.map((name) => name.length)) + 1;
  const rows = classNames.map((name) => {
    const counts = columns.map((column) => answers.filter((answer, i) => labels[i] === name && answer === column).length);
    return name.padStart(width) + counts.map((count) => String(count).padStart(width)).join('');
  });
  return [`${'label'.padStart(width)}${heads.map((name) => name.padStart(width)).join('')}`, ...rows].join('\n');
}

// Records in the page when a file is chosen and when a classification ends.
function recordPageTimes(page) {
  return page.evaluate(() => {
    window.benchTimes = { chosen: [], answered: [] };
    document.addEventListener('change', (event) => {
      if (event.target.type === 'file') window.benchTimes.chosen.push(performance.now());
    }, true);
    new MutationObserver((records) => {
      if (records.some((record) => record.target.matches('.result') && record.oldValue === 'true')) {
        window.benchTimes.answered.push(performance.now());
      }
    }).observe(document.body, { subtree: true, attributes: true, attributeFilter: ['aria-busy'], attributeOldValue: true });
  });
}

async function reportPageTimes(page, name) {
  const { chosen, answered } = await page.evaluate(() => window.benchTimes);
  if (chosen.length !== answered.length) throw new Error(`${chosen.length} files chosen, ${answered.length} answers`);
  const times = chosen.map((at, i) => answered[i] - at);
  const later = times.slice(1).sort((a, b) => a - b);
  console.log(`${name}: in the page, first answer ${times[0].toFixed(0)} ms after the file's choice, later ones `
    + `${later[later.length >> 1].toFixed(0)} ms (median), slowest later ${later[later.length - 1].toFixed(0)} ms`);
}

async function benchmark(name) {
  const template = path.join(TEMPLATES, name);
  const classNames = require(path.join(template, 'model', 'model_info.json')).classes.filter((name) => name !== UNKNOWN);
  const server = await startStaticServer(template);
  const browser = await launchBrowser();
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const navigated = Date.now();
    await page.goto(server.url);
    await waitUntilReady(page);
    console.log(`${name}: ready to classify ${Date.now() - navigated} ms after navigation`);
    const clips = testClips(template);
    await recordPageTimes(page);
    const { results } = await timedRuns(`${name}: answer after a file is chosen`, clips, (clip) => classifySound(page, clip.file));
    await reportPageTimes(page, name);
    const known = clips.map((clip, i) => i).filter((i) => clips[i].label !== UNKNOWN);
    const answers = known.map((i) => results[i].className);
    const labels = known.map((i) => clips[i].label);
    const right = answers.filter((answer, i) => answer === labels[i]).length;
    console.log(`${name}: ${right} of ${known.length} test clips named right (${(right / known.length).toFixed(3)}), `
      + `${answers.filter((answer) => answer === NOTHING[name]).length} with nothing heard`);
    console.log(confusionMatrix(labels, answers, classNames, NOTHING[name]));
    const others = results.filter((shown, i) => clips[i].label === UNKNOWN);
    if (others.length) {
      const rejected = others.filter((shown) => shown.className === NOTHING[name]).length;
      console.log(`${name}: ${rejected} of ${others.length} test clips of other words with nothing heard `
        + `(${(rejected / others.length).toFixed(3)}); named: ${others.filter((shown) => shown.className !== NOTHING[name])
          .map((shown) => shown.className).join(', ') || 'none'}`);
    }
    const built = buildSideAnswers(template, clips.map((clip) => clip.file));
    const alike = clips.filter((clip, i) => built[clip.file] === results[i].className).length;
    console.log(`${name}: the build side answers ${alike} of ${clips.length} clips alike`);
  } finally {
    await browser.close();
    await server.close();
  }
}

async function main(names) {
  for (const name of names.length ? names : Object.keys(NOTHING)) {
    if (!NOTHING[name]) throw new Error(`${name}: the audio templates are ${Object.keys(NOTHING).join(', ')}`);
    await benchmark(name);
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
