// How far a step of the build has come, told in a line that a person reads
// on the console and a program can follow in the build's output:
//   progress: <done>/<total> <unit>[, <seconds> s left]
// The training scripts write the same line (log_utils.py).
'use strict';

const { say } = require('./fs');

// Lines come at most this often, and always when the work is done; a step
// shorter than this says only that it is done.
const PROGRESS_INTERVAL_MS = 3000;

function progressLine(done, total, unit, secondsLeft) {
  const left = secondsLeft === undefined ? '' : `, ${Math.round(secondsLeft)} s left`;
  return `progress: ${done}/${total} ${unit}${left}`;
}

// The time left is the time so far per item times the items still to do.
class Progress {
  constructor(total, unit, { interval = PROGRESS_INTERVAL_MS, clock = Date.now, tell = say } = {}) {
    this.total = total;
    this.unit = unit;
    this.interval = interval;
    this.clock = clock;
    this.tell = tell;
    this.started = clock();
    this.told = this.started;
  }

  advance(done) {
    const now = this.clock();
    if (done < this.total && now - this.told < this.interval) return;
    this.told = now;
    const left = done > 0 ? ((now - this.started) / done) * (this.total - done) / 1000 : undefined;
    this.tell(progressLine(done, this.total, this.unit, left));
  }
}

module.exports = { PROGRESS_INTERVAL_MS, progressLine, Progress };
