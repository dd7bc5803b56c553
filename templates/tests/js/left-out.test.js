// The summary of what a detecting run leaves out of training.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { LeftOutSummary } = require('../../common/generator/left-out');

function summary(labels, events) {
  const leftOut = new LeftOutSummary('train', labels);
  for (const [label, file, reason] of events) {
    if (reason) leftOut.leave(label, file, reason);
    else leftOut.keep(label);
  }
  return leftOut.lines();
}

test('the summary names each class left with nothing and each picture left out', () => {
  const cases = [
    { labels: ['a', 'b'], events: [['a', 'x.jpg'], ['b', 'y.jpg']], warnings: [] },
    {
      labels: ['a', 'b', 'c'],
      events: [['a', 'x.jpg'], ['a', 'big.jpg', 'no face found'], ['b', 'y.jpg', 'no face found'],
        ['a', 'edge.jpg', 'the face could not be cut out']],
      warnings: [
        'train: class "b" has no usable picture and is left out of training',
        'train: class "c" has no pictures and is left out of training',
        'train: 1 picture left out, no face found: a/big.jpg',
        'train: 1 picture left out, the face could not be cut out: a/edge.jpg',
      ],
    },
    {
      // a picture and its mirror image, both without a hand, are one picture
      labels: ['a'],
      events: [['a', 'x.jpg'], ['a', 'y.jpg', 'no hand found'], ['a', 'y.jpg', 'no hand found']],
      warnings: ['train: 1 picture left out, no hand found: a/y.jpg'],
    },
  ];
  for (const { labels, events, warnings } of cases) {
    assert.deepEqual(summary(labels, events).warnings, warnings, JSON.stringify(events));
  }
});

test('a long list is cut short on the console and kept whole in the log', () => {
  const events = [['a', 'kept.jpg']];
  for (let i = 1; i <= 11; i += 1) events.push(['a', `p${i}.jpg`, 'no face found']);
  const { warnings, details } = summary(['a'], events);
  assert.deepEqual(warnings, ['train: 11 pictures left out, no face found: '
    + 'a/p1.jpg, a/p2.jpg, a/p3.jpg, a/p4.jpg, a/p5.jpg, a/p6.jpg, a/p7.jpg, a/p8.jpg and 3 more (see log/build_output.log)']);
  assert.equal(details.length, 1);
  for (let i = 1; i <= 11; i += 1) assert.ok(details[0].includes(`a/p${i}.jpg`), `p${i}`);
});

test('the report prints the details, then the warnings marked for the console', () => {
  const lines = [];
  const original = console.log;
  console.log = (line) => lines.push(line);
  let count;
  try {
    const leftOut = new LeftOutSummary('test', ['a', 'b']);
    leftOut.keep('a');
    count = leftOut.report();
  } finally {
    console.log = original;
  }
  assert.equal(count, 1);
  assert.deepEqual(lines, ['> warning: test: class "b" has no pictures and is left out of training']);
});
