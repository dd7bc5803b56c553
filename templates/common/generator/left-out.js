// What a detecting run leaves out of training, told in one short summary at
// its end, so that a model never silently has fewer classes or pictures than
// the project shows.
'use strict';

const { warn } = require('./fs');

// Past this many names a line gets long; the log keeps the whole list.
const NAMES_SHOWN = 8;

class LeftOutSummary {
  // set: the image set's name; labels: the class names in index order.
  constructor(set, labels) {
    this.set = set;
    this.labels = labels;
    this.kept = new Map(labels.map((label) => [label, 0]));
    this.seen = new Map(labels.map((label) => [label, 0]));
    this.leftOut = new Map();
  }

  keep(label) {
    this.kept.set(label, (this.kept.get(label) || 0) + 1);
    this.seen.set(label, (this.seen.get(label) || 0) + 1);
  }

  // reason: why the picture gives no sample ("no face found").
  leave(label, file, reason) {
    this.seen.set(label, (this.seen.get(label) || 0) + 1);
    if (!this.leftOut.has(reason)) this.leftOut.set(reason, []);
    const names = this.leftOut.get(reason);
    const name = `${label}/${file}`;
    // A mirrored sample that fails as its original is one picture.
    if (names[names.length - 1] !== name) names.push(name);
  }

  // The warnings: first each class left with nothing, then per reason the
  // pictures of the other classes; the whole lists go to the log.
  lines() {
    const empty = this.labels.filter((label) => this.kept.get(label) === 0);
    const lines = empty.map((label) => (this.seen.get(label) === 0
      ? `${this.set}: class "${label}" has no pictures and is left out of training`
      : `${this.set}: class "${label}" has no usable picture and is left out of training`));
    const details = [];
    for (const [reason, names] of this.leftOut) {
      const others = names.filter((name) => !empty.includes(name.slice(0, name.indexOf('/'))));
      if (others.length === 0) continue;
      const shown = others.slice(0, NAMES_SHOWN).join(', ');
      const more = others.length > NAMES_SHOWN ? ` and ${others.length - NAMES_SHOWN} more (see log/build_output.log)` : '';
      const pictures = others.length === 1 ? '1 picture' : `${others.length} pictures`;
      lines.push(`${this.set}: ${pictures} left out, ${reason}: ${shown}${more}`);
      details.push(`${this.set}: left out, ${reason}: ${others.join(', ')}`);
    }
    return { warnings: lines, details };
  }

  report() {
    const { warnings, details } = this.lines();
    for (const line of details) console.log(line);
    for (const line of warnings) warn(line);
    return warnings.length;
  }
}

module.exports = { LeftOutSummary };
