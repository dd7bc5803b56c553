// How the headline app classifies headlines it never saw: every headline of
// held_out/headlines.csv typed into the app in headless Chromium, as a person
// would, with the time the page takes to be ready and the answer times.
// A benchmark, not a test: it prints figures and fails only when the app does.
//   node templates/titulane/tests/held_out/benchmark.cjs [PROJECT]
// PROJECT: a built headline project (default: the template, as the build
// staged it).
'use strict';

const path = require('path');
const {
  classifyHeadline, firstAndLater, openReloaded, predictingTimes, printAccuracy, readHeldOut,
} = require('../../../tests/support/text-app');

async function main([project = path.resolve(__dirname, '..', '..')]) {
  const headlines = readHeldOut(path.join(__dirname, 'headlines.csv'));
  const { app, ready } = await openReloaded(project);
  try {
    const classNames = await app.page.evaluate(async () => (await (await fetch('./model/model_info.json')).json()).classes);
    const verdicts = [];
    for (const { label, text } of headlines) {
      const shown = await classifyHeadline(app.page, text);
      verdicts.push(shown.className);
      if (shown.className !== label) console.log(`  wrong: "${text}" (${label}) -> ${shown.className} ${shown.score} %`);
    }
    printAccuracy('held-out headlines', headlines.map(({ label }) => label), verdicts, classNames);
    const unknown = await classifyHeadline(app.page, 'Привет, мир 🙂');
    console.log(`no known word: ${unknown.className}`);
    const { first, later } = firstAndLater(predictingTimes(app.consoleLines));
    console.log(`page ready ${ready} ms after a reload; answers: first ${first} ms, later ${later} ms (median)`);
  } finally {
    await app.close();
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error);
  process.exit(1);
});
