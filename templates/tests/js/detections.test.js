// The detector runs of the dataset generators: progress lines, the cache of
// earlier results, and the pipeline that detects a few pictures at a time.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { progressLine, Progress } = require('../../common/generator/progress');
const { DetectionCache, detectorKey, contentHash } = require('../../common/generator/detection-cache');
const { listPictures, pictureDetector, detectPictures } = require('../../common/generator/detections');
const { threadId } = require('worker_threads');

function inScratchFolder(body) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'detections-'));
  const previous = process.cwd();
  process.chdir(folder);
  return Promise.resolve().then(body).finally(() => process.chdir(previous));
}

test('progress: a line at most every interval and at the end, with the time left', () => {
  assert.equal(progressLine(3, 10, 'pictures'), 'progress: 3/10 pictures');
  assert.equal(progressLine(3, 10, 'epochs', 41.6), 'progress: 3/10 epochs, 42 s left');
  // [time in ms when item `done` is reported, done] -> the lines said
  const cases = [
    { steps: [[1000, 1], [2000, 2], [4000, 4]], lines: ['progress: 4/4 pictures, 0 s left'] },
    {
      steps: [[2000, 1], [3500, 2], [4000, 3], [7000, 4], [8000, 8]],
      lines: ['progress: 2/8 pictures, 11 s left', 'progress: 4/8 pictures, 7 s left', 'progress: 8/8 pictures, 0 s left'],
    },
  ];
  for (const { steps, lines } of cases) {
    let now = 0;
    const said = [];
    const progress = new Progress(steps[steps.length - 1][1], 'pictures', { clock: () => now, tell: (line) => said.push(line) });
    for (const [time, done] of steps) {
      now = time;
      progress.advance(done);
    }
    assert.deepEqual(said, lines);
  }
});

test('detector key: changes with any model file byte and any setting, not with their objects', () => inScratchFolder(() => {
  fs.writeFileSync('model.json', '{"a": 1}');
  fs.writeFileSync('weights.bin', Buffer.from([1, 2, 3]));
  const key = detectorKey(['model.json', 'weights.bin'], { maxFaces: 1 });
  assert.equal(detectorKey(['model.json', 'weights.bin'], { maxFaces: 1 }), key);
  assert.notEqual(detectorKey(['model.json', 'weights.bin'], { maxFaces: 2 }), key);
  fs.writeFileSync('weights.bin', Buffer.from([1, 2, 4]));
  assert.notEqual(detectorKey(['model.json', 'weights.bin'], { maxFaces: 1 }), key);
  assert.throws(() => detectorKey(['missing.bin'], {}), /missing\.bin: cannot be read/);
}));

test('cache: results of the same detector come back, another key or a damaged file starts empty', () => inScratchFolder(() => {
  const cache = new DetectionCache('faces-train', 'key-1');
  cache.set('picture-1', [{ box: 1 }]);
  cache.set('picture-2', []);
  cache.save();

  assert.deepEqual(new DetectionCache('faces-train', 'key-1').get('picture-2'), []);
  const again = new DetectionCache('faces-train', 'key-1');
  assert.deepEqual(again.get('picture-1'), [{ box: 1 }]);
  assert.equal(again.get('picture-3'), undefined);
  // Saved again, it keeps only what this run asked for: picture-2 is gone from the project.
  again.save();
  const pruned = new DetectionCache('faces-train', 'key-1');
  assert.deepEqual(pruned.get('picture-1'), [{ box: 1 }]);
  assert.equal(pruned.get('picture-2'), undefined);

  assert.equal(new DetectionCache('faces-train', 'key-2').get('picture-1'), undefined);
  assert.equal(new DetectionCache('faces-test', 'key-1').get('picture-1'), undefined);
  fs.writeFileSync(path.join('cache', 'faces-train.json'), '{"key": "key-1", "results": ');
  assert.equal(new DetectionCache('faces-train', 'key-1').get('picture-1'), undefined);
}));

const FAKE_DETECTOR = path.join(__dirname, 'fixtures', 'fake-detector.js');
const fake = require(FAKE_DETECTOR);
const fakeDetector = (workers, options = {}) => pictureDetector({ module: FAKE_DETECTOR, loader: 'loadFakeDetector', args: [options] }, workers);

function writePictures(pictures) {
  for (const [file, text] of Object.entries(pictures)) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, text);
  }
}

async function collect(iterator) {
  const items = [];
  for await (const item of iterator) items.push(item);
  return items;
}

test('pipeline: results in class and file order, known content not detected, no detector when all are known', () => inScratchFolder(async () => {
  writePictures({ 'images/b/2.jpg': 'b2', 'images/b/1.jpg': 'b1', 'images/a/1.jpg': 'a1', 'images/a/3.jpg': 'a3' });
  const pictures = listPictures('images');
  assert.deepEqual(pictures.map((p) => [p.classIndex, p.label, p.file]), [[0, 'a', '1.jpg'], [0, 'a', '3.jpg'], [1, 'b', '1.jpg'], [1, 'b', '2.jpg']]);

  const cache = new DetectionCache('test', 'k');
  cache.set(contentHash(Buffer.from('a1')), { text: 'a1 known' });
  const loadsBefore = fake.loads();
  const items = await collect(detectPictures(pictures, { cache, detector: fakeDetector(1) }));
  assert.deepEqual(items.map((item) => [item.file, item.result.text, item.detected]), [
    ['1.jpg', 'a1 known', false], ['3.jpg', 'a3', true], ['1.jpg', 'b1', true], ['2.jpg', 'b2', true]]);
  assert.equal(fake.loads(), loadsBefore + 1);
  assert.ok(!fake.detected.includes('a1'));
  assert.ok(items.every((item) => !item.detected || item.result.threadId === threadId));
  cache.save();

  const again = await collect(detectPictures(pictures, { cache: new DetectionCache('test', 'k'), detector: fakeDetector(1) }));
  assert.ok(again.every((item) => !item.detected));
  assert.equal(fake.loads(), loadsBefore + 1, 'a run of known pictures loads no detector');
}));

test('pipeline: with two workers both detect, each one picture at a time, results in order', () => inScratchFolder(async () => {
  const names = Array.from({ length: 12 }, (_, i) => `p${String(i).padStart(2, '0')}`);
  writePictures(Object.fromEntries(names.map((name) => [`images/a/${name}.jpg`, name])));
  const items = await collect(detectPictures(listPictures('images'), { cache: new DetectionCache('test', 'k'), detector: fakeDetector(2) }));
  assert.deepEqual(items.map((item) => item.result.text), names);
  const threads = new Set(items.map((item) => item.result.threadId));
  assert.equal(threads.size, 2);
  assert.ok(!threads.has(threadId));
}));

for (const workers of [1, 2]) {
  test(`pipeline (${workers} worker${workers > 1 ? 's' : ''}): a picture that cannot be decoded stops the run with its name`, () => inScratchFolder(async () => {
    writePictures({ 'images/a/1.jpg': 'a1', 'images/a/2.jpg': 'broken', 'images/a/3.jpg': 'a3' });
    const seen = [];
    const run = async () => {
      const detector = fakeDetector(workers, { failOn: 'broken' });
      for await (const item of detectPictures(listPictures('images'), { cache: new DetectionCache('test', 'k'), detector })) {
        seen.push(item.file);
      }
    };
    await assert.rejects(run, /2\.jpg: cannot be decoded as an image/);
    assert.deepEqual(seen, ['1.jpg']);
  }));
}
