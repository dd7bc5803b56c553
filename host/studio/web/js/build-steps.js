// Where a build stands, from its output lines: the numbered steps that the
// build scripts print ("step 2 of 4: training ...").
const STEP = /step (\d+) of (\d+): (.*)$/;

export function buildProgress(lines) {
  let progress = { step: 0, steps: 0, title: '' };
  for (const line of lines) {
    const match = STEP.exec(line);
    if (match) progress = { step: Number(match[1]), steps: Number(match[2]), title: match[3] };
  }
  return progress;
}

// The share done: finished steps while running, all of them at a clean end.
export function doneShare({ step, steps }, ended, status) {
  if (ended && status === 0) return 1;
  if (!steps) return 0;
  return Math.max(0, Math.min(1, (step - 1) / steps));
}
