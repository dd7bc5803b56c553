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
'use strict';

const path = require('path');
const { launchBrowser, timedRuns, waitUntilReady } = require('../support/browser');
const { buildSideAnswers, classifySound, testClips } = require('../support/audio-app');
const { startStaticServer } = require('../support/static-server');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const NOTHING = { vocatrix: 'no command heard', voxident: 'no speaker recognised' };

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

async function benchmark(name) {
  const template = path.join(TEMPLATES, name);
  const { classes: classNames } = require(path.join(template, 'model', 'model_info.json'));
  const server = await startStaticServer(template);
  const browser = await launchBrowser();
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const navigated = Date.now();
    await page.goto(server.url);
    await waitUntilReady(page);
    console.log(`${name}: ready to classify ${Date.now() - navigated} ms after navigation`);
    const clips = testClips(template);
    const { results } = await timedRuns(`${name}: answer after a file is chosen`, clips, (clip) => classifySound(page, clip.file));
    const answers = results.map((shown) => shown.className);
    const labels = clips.map((clip) => clip.label);
    const right = answers.filter((answer, i) => answer === labels[i]).length;
    console.log(`${name}: ${right} of ${clips.length} test clips named right (${(right / clips.length).toFixed(3)}), `
      + `${answers.filter((answer) => answer === NOTHING[name]).length} with nothing heard`);
    console.log(confusionMatrix(labels, answers, classNames, NOTHING[name]));
    const built = buildSideAnswers(template, clips.map((clip) => clip.file));
    const alike = clips.filter((clip, i) => built[clip.file] === answers[i]).length;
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
