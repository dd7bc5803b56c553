// File and table output of the dataset generators, and the lines they show on
// the build console.
'use strict';

const fs = require('fs');
const path = require('path');
const { seededRandom } = require('./seeded-random');

// The build scripts show the lines that begin with this mark and keep every
// other line in the build's output log.
const USER_LINE_PREFIX = '> ';

function say(text) {
  console.log(`${USER_LINE_PREFIX}${text}`);
}

// A warning is shown at once and repeated when the build ends.
function warn(text) {
  say(`warning: ${text}`);
}

// Packages come through Node's own resolution (the host sets NODE_PATH);
// the runtime folder on the current drive is the last resort.
function requirePackage(name) {
  try {
    return require(name);
  } catch (error) {
    if (error.code !== 'MODULE_NOT_FOUND') throw error;
    const root = path.parse(process.cwd()).root;
    return require(path.join(root, 'bin', 'JavaScript', 'nodejs', 'node_modules', name));
  }
}

// Every path the generators write to must stay inside the project folder.
function insideProject(target, projectDir = process.cwd()) {
  const relative = path.relative(path.resolve(projectDir), path.resolve(projectDir, target));
  if (relative === '' || relative.startsWith('..') || path.isAbsolute(relative)) {
    throw new Error(`${target}: path lies outside the project folder`);
  }
  return path.resolve(projectDir, target);
}

// A reader never sees a half-written file: the data goes to a fresh name in
// the same folder, opened exclusively, and is renamed over the target.
function writeFileAtomic(target, content) {
  const temporary = path.join(path.dirname(target),
    `.${path.basename(target)}.${process.pid}.${Date.now()}.${Math.random().toString(36).slice(2)}.tmp`);
  try {
    fs.writeFileSync(temporary, content, { flag: 'wx' });
    fs.renameSync(temporary, target);
  } catch (error) {
    fs.rmSync(temporary, { force: true });
    throw error;
  }
}

function storeJSONData(data, target) {
  try {
    writeFileAtomic(insideProject(target), JSON.stringify(data, null, 2));
  } catch (error) {
    console.error(`${target}: could not be written: ${error.message}`);
  }
}

function readJSONData(source) {
  let text;
  try {
    text = fs.readFileSync(source, 'utf8');
  } catch (error) {
    throw new Error(`${source}: cannot be read: ${error.message}`);
  }
  try {
    return JSON.parse(text);
  } catch (error) {
    throw new Error(`${source}: not valid JSON: ${error.message}`);
  }
}

function createFolder(target) {
  const folder = insideProject(target);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
}

function formatNumber(value) {
  if (!Number.isFinite(value)) throw new Error(`feature table value ${value} is not a finite number`);
  // String() gives the shortest text that reads back to the same double,
  // and whole numbers without a fraction; -0 prints as "0".
  return String(value);
}

// The default order is seeded, so the same pictures give the same table.
function shuffleInPlace(rows, random = seededRandom()) {
  for (let i = rows.length - 1; i > 0; i -= 1) {
    const j = Math.floor(random() * (i + 1));
    [rows[i], rows[j]] = [rows[j], rows[i]];
  }
  return rows;
}

function tableText(rows, labelColumns) {
  if (rows.length === 0) throw new Error('no detection in any image: no feature table can be formed');
  const width = rows[0].length;
  if (labelColumns < 1 || labelColumns >= width) {
    throw new Error(`a row of ${width} values cannot hold ${labelColumns} label columns`);
  }
  const header = [];
  for (let i = 1; i <= width - labelColumns; i += 1) header.push(`in${i}`);
  for (let i = 1; i <= labelColumns; i += 1) header.push(`out${i}`);
  const lines = [header.join(',')];
  rows.forEach((row, index) => {
    if (row.length !== width) throw new Error(`row ${index + 1} has ${row.length} values, the first has ${width}`);
    lines.push(row.map(formatNumber).join(','));
  });
  return lines.join('\n');
}

function saveTrainDatasetAsCSV(rows, target = './training_data.csv', random = seededRandom()) {
  const text = tableText(shuffleInPlace(rows, random), 1);
  writeFileAtomic(insideProject(target), text);
}

function saveTrainDatasetAsMultioutputCSV(rows, classesNum, target = './training_data.csv', random = seededRandom()) {
  const text = tableText(shuffleInPlace(rows, random), classesNum);
  writeFileAtomic(insideProject(target), text);
}

module.exports = {
  say,
  warn,
  requirePackage,
  insideProject,
  writeFileAtomic,
  storeJSONData,
  readJSONData,
  createFolder,
  saveTrainDatasetAsCSV,
  saveTrainDatasetAsMultioutputCSV,
};
