// The web build of a project that lies outside the repository, as velm runs
// it: the packages come only through NODE_PATH, which the bundler's own
// ES module imports do not read, so the build must reach them another way.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  cpSync, existsSync, lstatSync, mkdtempSync, readFileSync, rmSync, statSync,
} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const REPOSITORY = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..', '..');
// A React template as the repository build staged it; its sources, public
// files and models make a complete project.
const TEMPLATE = path.join(REPOSITORY, 'templates', 'titulane');
const PROJECT_PARTS = ['package.json', 'src', 'public', 'model', 'utils'];
const BUILT = ['index.html', 'service-worker.js', 'asset-manifest.json', 'static/js/main.js'];

let scratch;
let project;

before(() => {
  scratch = mkdtempSync(path.join(os.tmpdir(), 'web-build-'));
  project = path.join(scratch, 'news');
  for (const part of PROJECT_PARTS) cpSync(path.join(TEMPLATE, part), path.join(project, part), { recursive: true });
});

after(() => rmSync(scratch, { recursive: true, force: true }));

function buildWebApp(env) {
  const { PATH, HOME } = process.env;
  return spawnSync(process.execPath, ['utils/build_web_app.mjs', 'build'], {
    cwd: project, encoding: 'utf8', env: { PATH, HOME, ...env }, timeout: 240000,
  });
}

test('without the packages the build says where it looks for them and writes nothing', () => {
  const run = buildWebApp({});
  assert.equal(run.status, 1, run.stdout + run.stderr);
  assert.match(run.stderr, /set NODE_PATH to their node_modules folder/);
  for (const file of BUILT) assert.ok(!existsSync(path.join(project, file)), file);
});

test('with the packages on NODE_PATH the app is built, and the link to them is gone afterwards', () => {
  const run = buildWebApp({ NODE_PATH: path.join(REPOSITORY, 'node_modules') });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.match(run.stdout, /web app built: \d+ files, \d+ precached/);
  for (const file of BUILT) assert.ok(existsSync(path.join(project, file)), file);
  assert.ok(!existsSync(path.join(project, 'node_modules')) && !isLink(path.join(project, 'node_modules')));
  assert.ok(!existsSync(path.join(project, 'build')), 'the scratch folder of the bundler is removed');
  const precache = readFileSync(path.join(project, 'service-worker.js'), 'utf8');
  assert.match(precache, /model\/qnet_model\.js/, 'the models are precached for offline use');
});

test('a second build of the same sources leaves every built file as it was', () => {
  const times = () => BUILT.map((file) => statSync(path.join(project, file)).mtimeMs);
  const first = times();
  const run = buildWebApp({ NODE_PATH: path.join(REPOSITORY, 'node_modules') });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.deepEqual(times(), first);
});

function isLink(file) {
  try {
    return lstatSync(file).isSymbolicLink();
  } catch {
    return false;
  }
}
