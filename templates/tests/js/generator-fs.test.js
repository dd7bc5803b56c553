// The generators' file output: the feature table's header and number
// format, whole files or none, paths kept inside the project.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const {
  createFolder, insideProject, saveTrainDatasetAsCSV, saveTrainDatasetAsMultioutputCSV, storeJSONData,
} = require('../../common/generator/fs');
const { DEFAULT_SEED, seededRandom } = require('../../common/generator/seeded-random');

function scratchFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'generator-fs-'));
}

function inFolder(folder, action) {
  const previous = process.cwd();
  process.chdir(folder);
  try {
    return action();
  } finally {
    process.chdir(previous);
  }
}

test('feature table: header, shortest number form, LF, no final line end, shuffled', () => {
  const folder = scratchFolder();
  const rows = [[0.7507361937497433, 1, 0], [100, 0.1 + 0.2, 1], [-0, 1e-7, 1]];
  inFolder(folder, () => saveTrainDatasetAsCSV(rows, './training_data.csv', () => 0));
  // Fisher-Yates with j = 0 every time turns [a, b, c] into [b, c, a].
  assert.equal(fs.readFileSync(path.join(folder, 'training_data.csv'), 'utf8'),
    'in1,in2,out1\n100,0.30000000000000004,1\n0,1e-7,1\n0.7507361937497433,1,0');

  const oneHot = [[0.5, 100, 0], [0.25, 0, 100]];
  inFolder(folder, () => saveTrainDatasetAsMultioutputCSV(oneHot, 2, './multi.csv', () => 0.99));
  assert.equal(fs.readFileSync(path.join(folder, 'multi.csv'), 'utf8'), 'in1,out1,out2\n0.5,100,0\n0.25,0,100');
  assert.deepEqual(fs.readdirSync(folder).sort(), ['multi.csv', 'training_data.csv'], 'no temporary file is left');
});

test('feature table: the same rows give the same table on every run, in an order of their own', () => {
  const folder = scratchFolder();
  const rows = () => Array.from({ length: 40 }, (_, i) => [i / 7, i % 3]);
  const tables = [1, 2].map((run) => inFolder(folder, () => {
    saveTrainDatasetAsCSV(rows(), `./run${run}.csv`);
    return fs.readFileSync(path.join(folder, `run${run}.csv`), 'utf8');
  }));
  assert.equal(tables[1], tables[0]);
  const inputs = tables[0].split('\n').slice(1).map((line) => Number(line.split(',')[0]));
  assert.notDeepEqual(inputs, rows().map((row) => row[0]), 'the rows are mixed');
  assert.deepEqual([...inputs].sort((a, b) => a - b), rows().map((row) => row[0]), 'every row once');
});

test('seeded numbers: one sequence per seed, within [0, 1)', () => {
  const draw = (random) => Array.from({ length: 1000 }, () => random());
  const first = draw(seededRandom());
  assert.deepEqual(draw(seededRandom(DEFAULT_SEED)), first);
  assert.notDeepEqual(draw(seededRandom(7)), first);
  assert.ok(first.every((x) => x >= 0 && x < 1));
  assert.ok(new Set(first).size > 990, 'no short cycle');
  const mean = first.reduce((a, b) => a + b, 0) / first.length;
  assert.ok(Math.abs(mean - 0.5) < 0.05, `mean ${mean}`);
});

test('feature table: a bad table is refused and an earlier table stays whole', () => {
  const folder = scratchFolder();
  const target = path.join(folder, 'training_data.csv');
  fs.writeFileSync(target, 'in1,out1\n1,0');
  const cases = [
    [[], /no detection in any image/],
    [[[1, 2, 0], [1, 0]], /row 2 has [23] values, the first has [23]/],
    [[[NaN, 0]], /NaN is not a finite number/],
    [[[1]], /cannot hold 1 label columns/],
  ];
  for (const [rows, message] of cases) {
    assert.throws(() => inFolder(folder, () => saveTrainDatasetAsCSV(rows)), message);
    assert.equal(fs.readFileSync(target, 'utf8'), 'in1,out1\n1,0');
  }
  assert.throws(() => inFolder(folder, () => saveTrainDatasetAsMultioutputCSV([[1, 0, 100]], 3)), /cannot hold 3 label columns/);
  assert.deepEqual(fs.readdirSync(folder), ['training_data.csv']);
  assert.throws(() => inFolder(folder, () => saveTrainDatasetAsCSV([[1, 0]], '../elsewhere.csv')), /outside the project folder/);
  assert.throws(() => insideProject('/etc/passwd', folder), /outside the project folder/);
  assert.throws(() => insideProject('.', folder), /outside the project folder/);
});

test('JSON output: two-space indentation; a failed write is told on the error console and the run goes on', () => {
  const folder = scratchFolder();
  inFolder(folder, () => storeJSONData({ a: [1] }, './out.json'));
  assert.equal(fs.readFileSync(path.join(folder, 'out.json'), 'utf8'), '{\n  "a": [\n    1\n  ]\n}');

  const errors = [];
  const original = console.error;
  console.error = (line) => errors.push(line);
  try {
    inFolder(folder, () => storeJSONData({}, './no/such/folder/out.json'));
    inFolder(folder, () => storeJSONData({}, '../outside.json'));
  } finally {
    console.error = original;
  }
  assert.match(errors[0], /^\.\/no\/such\/folder\/out\.json: could not be written: /);
  assert.match(errors[1], /outside the project folder/);
});

test('a folder made anew is empty, and only inside the project', () => {
  const folder = scratchFolder();
  fs.mkdirSync(path.join(folder, 'crops', 'old'), { recursive: true });
  fs.writeFileSync(path.join(folder, 'crops', 'old', 'x.jpg'), 'x');
  inFolder(folder, () => createFolder('./crops/train'));
  inFolder(folder, () => createFolder('./crops'));
  assert.deepEqual(fs.readdirSync(path.join(folder, 'crops')), []);
  assert.throws(() => inFolder(folder, () => createFolder('..')), /outside the project folder/);
});
