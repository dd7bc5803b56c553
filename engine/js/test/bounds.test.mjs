// The browser export against the engine's own evaluation (the qnet tool) on
// inputs with four decimals, as the apps round them and the builds train and
// evaluate on them, next to interval bounds on and off that grid.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { pathToFileURL } from 'node:url';

const TOOL = process.env.QNET_TOOL;
const folders = [];
after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

// Bounds as a model file holds them: on the grid, between two grid values,
// and a hair above or below one.
const BOUNDS = [
  '0.3', '-0.3', '0', '2',
  '0.30005', '-0.30005', '0.30004', '-0.30006', '1e-05', '-1e-05', '0.333333333333334', '-0.333333333333333',
  '0.0512820512820513', '1.96362857142857',
  '0.300000000000001', '0.299999999999999', '-0.300000000000001', '-0.299999999999999',
];

// Input s meets the intervals (-max, b - 1], (b - 1, b], (b, b + 1] of bound b, worth 1, 10 and 100.
function modelFile() {
  const lines = ['[K-Net]', 'MinSignal = -3', 'MaxSignal = 3', 'Intervals = 0', 'Train = 0', 'Epoch = 1',
    'LayersCount = 2', `Layer_00 = ${BOUNDS.length}`, 'Layer_01 = 1'];
  BOUNDS.forEach((bound, s) => {
    const name = String(s).padStart(2, '0');
    const b = Number(bound);
    lines.push(`NW_01_00_${name} = 1`, `IS_01_00_${name} = 3`, `SS_01_00_${name}_00 = ${b - 1} 1 1 1`,
      `SS_01_00_${name}_01 = ${bound} 10 1 1`, `SS_01_00_${name}_02 = ${b + 1} 100 1 1`);
  });
  return lines.join('\r\n') + '\r\n';
}

// For each bound, the five grid values around it at the bound's input, every other input above its bounds.
function probeRows() {
  const rows = [];
  BOUNDS.forEach((bound, s) => {
    const nearest = Math.round(Number(bound) * 10000);
    for (let k = nearest - 2; k <= nearest + 2; k++) {
      const row = BOUNDS.map(() => '1000000000');
      row[s] = (k / 10000).toFixed(4);
      rows.push({ s, bound, row });
    }
  });
  return rows;
}

test('every four-decimal input next to a bound gets the engine\'s interval in the export', { skip: !TOOL }, async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'qnet-bounds-'));
  folders.push(folder);
  writeFileSync(path.join(folder, 'm.nnw'), modelFile());
  const rows = probeRows();
  const header = BOUNDS.map((_, s) => `in${s + 1}`).join(',');
  writeFileSync(path.join(folder, 'inputs.csv'), [header, ...rows.map(({ row }) => row.join(','))].join('\n') + '\n');
  execFileSync(TOOL, ['export', path.join(folder, 'm.nnw'), path.join(folder, 'm.js')]);
  const engine = execFileSync(TOOL, ['predict', path.join(folder, 'm.nnw'), path.join(folder, 'inputs.csv')],
    { encoding: 'utf8' }).trim().split('\n').slice(1).map(Number);
  const { qnet } = await import(pathToFileURL(path.join(folder, 'm.js')).href);
  assert.equal(engine.length, rows.length);
  rows.forEach(({ s, bound, row }, i) => {
    const x = Number(row[s]);
    const what = `bound ${bound}, input ${row[s]}`;
    assert.equal(engine[i], x <= Number(bound) ? 10 : 100, `engine: ${what}`);
    assert.deepEqual(qnet.Predict(row.map(Number)), [engine[i]], `export: ${what}`);
  });
});
