// How the chat bot answers questions it never saw: every question of
// held_out/questions.csv sent to the app in headless Chromium, as a person
// would, and each reply checked against the sentences of the question's
// topic; with the time the page takes to be ready and the answer times (the
// typing pause left out). A benchmark, not a test: it prints figures and
// fails only when the app does.
//   node templates/parlomat/tests/held_out/benchmark.cjs [PROJECT]
// PROJECT: a built chat bot project (default: the template, as the build
// staged it).
'use strict';

const fs = require('fs');
const path = require('path');
const {
  ask, firstAndLater, openReloaded, predictingTimes, printAccuracy, readHeldOut,
} = require('../../../tests/support/text-app');

const FALLBACK = 'fallback';

async function main([project = path.resolve(__dirname, '..', '..')]) {
  const questions = readHeldOut(path.join(__dirname, 'questions.csv'));
  const { models } = JSON.parse(fs.readFileSync(path.join(project, 'model', 'models.json'), 'utf8'));
  const topicOf = new Map(models.flatMap(({ name, answers }) => answers.map(({ text }) => [text, name])));
  const { app, ready } = await openReloaded(project);
  try {
    const verdicts = [];
    let empty = 0;
    let unfinished = 0;
    for (const { label, text } of questions) {
      const { reply } = await ask(app.page, text);
      if (reply === '') empty += 1;
      else if (!/[.!?]$/.test(reply)) unfinished += 1;
      const verdict = topicOf.get(reply) ?? (reply.startsWith('Sorry, I do not know') ? FALLBACK : 'other');
      verdicts.push(verdict);
      console.log(`  ${verdict === label ? 'right' : 'WRONG'}: "${text}" (${label}) -> ${verdict}: ${reply}`);
    }
    printAccuracy('held-out questions answered with a sentence of their topic', questions.map(({ label }) => label),
      verdicts, models.map(({ name }) => name));
    console.log(`empty answers: ${empty}; answers not ending a sentence: ${unfinished}; `
      + `answers that are no sentence of any topic nor the fallback: ${verdicts.filter((v) => v === 'other').length}`);
    const { first, later } = firstAndLater(predictingTimes(app.consoleLines));
    console.log(`page ready ${ready} ms after a reload; answers (typing pause left out): first ${first} ms, `
      + `later ${later} ms (median)`);
  } finally {
    await app.close();
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error);
  process.exit(1);
});
