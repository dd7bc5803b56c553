// Where a build stands, from its output lines: the numbered steps that the
// build scripts print ("step 2 of 4: training ...") and, within a step, the
// progress lines of its generators and trainings ("progress: 30/120
// pictures, 42 s left").
const STEP = /step (\d+) of (\d+): (.*)$/;
// Lines come time-stamped by the runner ("[2026-01-02 10:00:00] ...").
const STAMP = /^\[[^\]]*\] /;
const PROGRESS = /^(?:\[[^\]]*\] )?\s*progress: (\d+)\/(\d+) (.+?)(?:, (\d+) s left)?$/;
// The advice TensorFlow.js prints in Node.js (to install its native back
// end), which a person of the studio can do nothing about, and its rules.
const NOISE = [/running TensorFlow\.js in Node\.js/i, /install our node backend/i, /^\s*={3,}\s*$/];
// The runner's own lines ("== train_all: exit status 1").
const RUNNER = /^== /;
// What the scripts mark as a warning ("warning: train: 1 picture left out,
// no face found: pilot/camera-1.jpg"), shown at once and again at the end.
const WARNING = /^\s*warning: (.+)$/;
const ERROR_LINES = 12;

const unstamped = (line) => line.replace(STAMP, '');

// Whether a line is for the person to see.
export function shown(line) {
  const text = unstamped(line);
  return !NOISE.some((noise) => noise.test(text));
}

// Why a build failed, from its lines: the step it was in and the last lines
// it printed there (the scripts end a failed step with its error output).
export function failureOf(lines) {
  let from = 0;
  lines.forEach((line, index) => { if (STEP.test(line)) from = index + 1; });
  const last = lines.slice(from).map(unstamped)
    .filter((text) => text.trim() !== '' && !RUNNER.test(text) && shown(text));
  return { ...buildProgress(lines), lines: last.slice(-ERROR_LINES) };
}

export function buildProgress(lines) {
  let progress = { step: 0, steps: 0, title: '', within: null };
  for (const line of lines) {
    const step = STEP.exec(line);
    if (step) {
      progress = { step: Number(step[1]), steps: Number(step[2]), title: step[3], within: null };
      continue;
    }
    const within = PROGRESS.exec(line);
    if (within && Number(within[2]) > 0) {
      progress.within = { done: Number(within[1]), total: Number(within[2]), unit: within[3],
        secondsLeft: within[4] === undefined ? null : Number(within[4]) };
    }
  }
  return progress;
}

// "30 of 120 pictures, about 42 s left" for the step under way.
export function withinText({ within }) {
  if (!within) return '';
  const left = within.secondsLeft === null ? '' : `, about ${within.secondsLeft} s left`;
  return `${within.done} of ${within.total} ${within.unit}${left}`;
}

// The share done: finished steps and the part of the current one while
// running, all of them at a clean end.
export function doneShare({ step, steps, within }, ended, status) {
  if (ended && status === 0) return 1;
  if (!steps) return 0;
  const part = within ? Math.min(within.done, within.total) / within.total : 0;
  return Math.max(0, Math.min(1, (step - 1 + part) / steps));
}

// The build's warnings, each once, in the order they came.
export function warningsOf(lines) {
  const found = lines.map((line) => WARNING.exec(unstamped(line))).filter(Boolean).map((match) => match[1]);
  return [...new Set(found)];
}
