// Benchmark (not a test) of the hand, body and emotion apps on held-out
// pictures, as a user meets them: each picture uploaded to the app in
// headless Chromium, Start pressed, the class the page shows read back.
// Prints per folder and in all the accuracy with its counts, the detection
// rate, the confusion matrix (a last column for "nothing found") and the
// upload-to-result times; with --mirror, also how many pictures get the same
// answer as their mirror image.
// Usage (after the build has staged the template and trained its model):
//   node templates/tests/bench/keypoint-held-out.js hand|body|emotion [--mirror] PICTURES...
// Each PICTURES folder holds <class>/<picture>, classes named as the model's.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const sharp = require('sharp');
const {
  classPictures, classifyToList, serveTemplateApp, winner,
} = require('../support/image-app');
const { TIMEOUT, openApp } = require('../support/browser');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const NOTHING = 'nothing found';

// Per kind: the template and how the page's answer is read (the class, or
// null when the app found no hand, body or face).
const KINDS = {
  hand: { template: 'palmetry', classify: resultParagraph },
  body: { template: 'figurant', classify: resultParagraph },
  emotion: { template: 'moodaris', classify: listedWinner },
};

async function resultParagraph(page, file) {
  await page.evaluate(() => { document.getElementById('result').textContent = ''; });
  await page.setInputFiles('#upload-file', file);
  await page.waitForFunction(() => !document.getElementById('start').disabled, null, { timeout: TIMEOUT });
  await page.click('#start');
  await page.waitForFunction(() => document.getElementById('result').textContent !== '', null, { timeout: TIMEOUT });
  const text = await page.textContent('#result');
  return /^no \w+ found$/.test(text) ? null : text;
}

// The class with the largest share in the result list ("<class>: <n> %"
// lines), or null for its one line "no face found".
async function listedWinner(page, file) {
  const texts = await classifyToList(page, file);
  return texts.length === 1 && texts[0].startsWith('no ') ? null : winner(texts).name;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The answer to the picture's mirror image, written beside it in `scratch`.
async function mirrorAnswer(classify, page, file, scratch) {
  const mirror = path.join(scratch, `mirror-${path.basename(file)}`);
  await sharp(file).flop().toFile(mirror);
  return classify(page, mirror);
}

function report(title, classes, outcomes) {
  const named = outcomes.filter(({ answer }) => answer !== null);
  const right = named.filter(({ label, answer }) => label === answer).length;
  const times = outcomes.map(({ milliseconds }) => milliseconds);
  console.log(`\n${title}: ${outcomes.length} pictures`);
  console.log(`  detection rate: ${named.length} of ${outcomes.length} = ${(named.length / outcomes.length).toFixed(3)}`);
  console.log(`  accuracy: ${right} of ${outcomes.length} named right = ${(right / outcomes.length).toFixed(3)}`
    + ` (of those with a detection: ${right} of ${named.length})`);
  const columns = [...classes, NOTHING];
  const width = Math.max(...columns.map((name) => name.length), 8);
  console.log(`  ${'true \\ shown'.padEnd(width)}  ${columns.map((name) => name.padStart(width)).join('  ')}`);
  for (const label of classes) {
    const row = columns.map((column) => outcomes.filter((outcome) => outcome.label === label
      && (outcome.answer ?? NOTHING) === column).length);
    console.log(`  ${label.padEnd(width)}  ${row.map((count) => String(count).padStart(width)).join('  ')}`);
  }
  console.log(`  upload to result: median ${median(times).toFixed(0)} ms, slowest ${Math.max(...times).toFixed(0)} ms`);
  const mirrored = outcomes.filter((outcome) => 'mirror' in outcome);
  if (mirrored.length > 0) {
    const same = mirrored.filter(({ answer, mirror }) => answer === mirror).length;
    console.log(`  the same answer for the mirror image: ${same} of ${mirrored.length}`);
  }
  for (const { label, answer, file } of outcomes) {
    if (answer !== label) console.log(`  ${path.basename(path.dirname(file))}/${path.basename(file)}: ${answer ?? NOTHING}`);
  }
}

async function main([kind, ...rest]) {
  const withMirror = rest[0] === '--mirror';
  const folders = withMirror ? rest.slice(1) : rest;
  if (!KINDS[kind] || folders.length === 0) {
    throw new Error('usage: node keypoint-held-out.js hand|body|emotion [--mirror] PICTURES...');
  }
  const template = path.join(TEMPLATES, KINDS[kind].template);
  const classes = Object.keys(JSON.parse(fs.readFileSync(path.join(template, 'model', 'model_info.json'), 'utf8')).classes);
  const app = await openApp(serveTemplateApp(template));
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'held-out-mirror-'));
  const all = [];
  try {
    for (const folder of folders) {
      const outcomes = [];
      for (const { label, file } of classPictures(path.resolve(folder))) {
        if (!classes.includes(label)) throw new Error(`${folder}/${label}: not a class of the model (${classes.join(', ')})`);
        const started = performance.now();
        const answer = await KINDS[kind].classify(app.page, file);
        const outcome = {
          label, file, answer, milliseconds: performance.now() - started,
        };
        if (withMirror) outcome.mirror = await mirrorAnswer(KINDS[kind].classify, app.page, file, scratch);
        outcomes.push(outcome);
      }
      report(folder, classes, outcomes);
      all.push(...outcomes);
    }
    if (folders.length > 1) report('all folders', classes, all);
  } finally {
    await app.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
