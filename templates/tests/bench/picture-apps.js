// How quickly the picture apps answer, in headless Chromium without a GPU:
//   node templates/tests/bench/picture-apps.js [template or folder ...] [--runs N] [--pictures FOLDER]
// For each app (face, hand, body, emotion by default, or the template
// copies named by their folders), served from its template folder as the
// tests serve it: the time from navigation to ready
// (spinner gone) on a first visit (empty profile, the offline cache being
// installed) and on a later one, and per picture (the template's test
// pictures, or those of FOLDER, one folder per class) the time from
// choosing the file to the result and from Start to the result, measured in
// the page, with Start pressed as soon as it is enabled and again as a user
// presses it, a moment (USER_PAUSE) after the picture shows. Prints one line
// per app with medians, worst cases and how many answers took over ANSWER_BOUND.
'use strict';

const fs = require('fs');
const path = require('path');
const { launchBrowser, waitUntilReady } = require('../support/browser');
const { classPictures, serveTemplateApp } = require('../support/image-app');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const APPS = ['visagor', 'palmetry', 'figurant', 'moodaris'];
// Where a template keeps the held-out pictures its app test classifies.
const PICTURE_FOLDERS = [path.join('tests', 'pictures'), path.join('images', 'test')];
const USER_PAUSE = 700;
// How long an answer may take to feel immediate; each line counts the answers that took longer.
const ANSWER_BOUND = 150;

function parseArguments(argv) {
  const options = { templates: [], runs: 3, pictures: null };
  for (let i = 0; i < argv.length; i += 1) {
    if (argv[i] === '--runs') options.runs = Number(argv[(i += 1)]);
    else if (argv[i] === '--pictures') options.pictures = path.resolve(argv[(i += 1)] || '');
    else if (APPS.includes(argv[i])) options.templates.push(path.join(TEMPLATES, argv[i]));
    else if (fs.existsSync(path.join(argv[i], 'index.html'))) options.templates.push(path.resolve(argv[i]));
    else throw new Error(`${argv[i]}: neither one of ${APPS.join(', ')} nor the folder of an image app`);
  }
  if (!options.templates.length) options.templates = APPS.map((name) => path.join(TEMPLATES, name));
  if (!(options.runs >= 1)) throw new Error('--runs takes a count of 1 or more');
  if (options.pictures && !fs.existsSync(options.pictures)) throw new Error(`${options.pictures}: no such folder`);
  return options;
}

// Arms the page for the next chosen file: once it is chosen, waits until
// Start is enabled and then `pause` ms, presses it and waits for a result
// (the hand and body apps' result line, the face and emotion apps' result
// list); resolves to { upload, start } in milliseconds.
function armTiming(page, pause) {
  return page.evaluate((pauseBeforeStart) => {
    const input = document.getElementById('upload-file');
    const start = document.getElementById('start');
    const shown = () => {
      const line = document.getElementById('result');
      return line ? line.textContent !== '' : document.querySelector('#results li') !== null;
    };
    const when = (condition) => new Promise((resolve) => {
      if (condition()) { resolve(); return; }
      const observer = new MutationObserver(() => {
        if (condition()) { observer.disconnect(); resolve(); }
      });
      observer.observe(document.body, {
        subtree: true, childList: true, attributes: true, characterData: true,
      });
    });
    window.pictureTiming = new Promise((resolve) => {
      input.addEventListener('change', async () => {
        const chosen = performance.now();
        await when(() => !start.disabled);
        await new Promise((resolve) => { setTimeout(resolve, pauseBeforeStart); });
        const pressed = performance.now();
        start.click();
        await when(shown);
        const done = performance.now();
        resolve({ upload: done - chosen, start: done - pressed });
      }, { once: true });
    });
  }, pause);
}

async function timePicture(page, file, pause) {
  // The same file chosen again is a change only once the choice is cleared.
  await page.evaluate(() => { document.getElementById('upload-file').value = ''; });
  await armTiming(page, pause);
  await page.setInputFiles('#upload-file', file);
  const timing = await page.evaluate(() => window.pictureTiming);
  await waitUntilReady(page);
  return timing;
}

// Milliseconds from navigation start to the spinner hidden.
async function readyTime(page, url) {
  await page.goto(url);
  await waitUntilReady(page);
  return page.evaluate(() => performance.now());
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const worst = (values) => Math.max(...values);
const ms = (value) => `${Math.round(value)} ms`;
const slow = (values) => `${values.filter((value) => value > ANSWER_BOUND).length} over ${ANSWER_BOUND} ms`;

async function benchApp(template, runs, pictureFolder) {
  const folder = pictureFolder
    || PICTURE_FOLDERS.map((relative) => path.join(template, relative)).find((f) => fs.existsSync(f));
  if (!folder) throw new Error(`${template}: no held-out pictures in ${PICTURE_FOLDERS.join(' or ')}`);
  const pictures = classPictures(folder);
  const server = await serveTemplateApp(template);
  const browser = await launchBrowser();
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const firstVisit = await readyTime(page, server.url);
    const laterVisits = [];
    for (let run = 0; run < runs; run += 1) laterVisits.push(await readyTime(page, server.url));
    const uploads = [];
    // Which picture and run each upload time is of, to say where the slowest went.
    const uploadNames = [];
    const starts = [];
    const userStarts = [];
    for (let run = 0; run < runs; run += 1) {
      for (const picture of pictures) {
        const { upload, start } = await timePicture(page, picture.file, 0);
        uploads.push(upload);
        uploadNames.push(`${path.basename(path.dirname(picture.file))}/${path.basename(picture.file)} (run ${run + 1})`);
        starts.push(start);
        userStarts.push((await timePicture(page, picture.file, USER_PAUSE)).start);
      }
    }
    return {
      template: path.basename(template), firstVisit, laterVisits, uploads, starts, userStarts, pictures: pictures.length,
      slowestUpload: uploadNames[uploads.indexOf(worst(uploads))],
    };
  } finally {
    await browser.close();
    await server.close();
  }
}

async function main() {
  const { templates, runs, pictures } = parseArguments(process.argv.slice(2));
  const os = require('os');
  console.log(`Chromium headless, no GPU, ${os.cpus().length} cores, load average ${os.loadavg()[0].toFixed(1)}; `
    + `${runs} runs per picture`);
  for (const template of templates) {
    const r = await benchApp(template, runs, pictures);
    console.log(`${r.template}: ready ${ms(r.firstVisit)} first visit, ${ms(median(r.laterVisits))} later `
      + `(worst ${ms(worst(r.laterVisits))}); Start to result median ${ms(median(r.starts))} `
      + `(worst ${ms(worst(r.starts))}, ${slow(r.starts)}), pressed ${USER_PAUSE} ms after the picture `
      + `${ms(median(r.userStarts))} (worst ${ms(worst(r.userStarts))}, ${slow(r.userStarts)}); upload to result `
      + `median ${ms(median(r.uploads))} (worst ${ms(worst(r.uploads))}, ${r.slowestUpload}, ${slow(r.uploads)}); `
      + `${r.pictures} pictures, ${r.uploads.length} answers`);
  }
}

main().catch((error) => {
  console.error(error.stack || error.message);
  process.exitCode = 1;
});
