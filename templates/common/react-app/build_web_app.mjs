// Builds a React app of a project into the published files at the project
// root: index.html, static/, the files of public/, service-worker.js (with the
// precache list of every published file, models included) and
// asset-manifest.json. File names carry no content hash, so the project
// descriptor names them once for every build.
//
// Usage, from the project folder:  node utils/build_web_app.mjs [build|serve [port]]
//
// A project has no node_modules of its own: the packages come from the Node
// installation that the build finds (NODE_PATH), reached through a temporary
// link named node_modules, so that nothing is downloaded. In the repository
// the packages lie in a folder above the template and no link is made.
//
// The same sources always give the same bytes, and a rebuild rewrites only
// the files whose content changed: the repository build runs this for every
// template it packs, and several builds may run it at once.
import {
  existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, rmdirSync, symlinkSync, writeFileSync,
} from 'node:fs';
import path from 'node:path';

const PROJECT = process.cwd();
const SW_FILE = 'service-worker.js';
const ASSET_MANIFEST = 'asset-manifest.json';
const LINK = path.join(PROJECT, 'node_modules');

function say(text) {
  console.log(`> ${text}`);
}

function fail(text) {
  console.error(`build_web_app: ${text}`);
  process.exit(1);
}

// package.json names the page texts and the files the app fetches at run time.
function readAppSettings() {
  const file = path.join(PROJECT, 'package.json');
  let settings;
  try {
    settings = JSON.parse(readFileSync(file, 'utf8'));
  } catch (error) {
    fail(`${file}: ${error.message}`);
  }
  const app = settings.webApp;
  if (!app || typeof app.title !== 'string' || typeof settings.description !== 'string') {
    fail(`${file}: needs "description" and "webApp": {"title", "runtimeFiles"}`);
  }
  const runtimeFiles = app.runtimeFiles ?? [];
  for (const name of runtimeFiles) {
    if (typeof name !== 'string' || name.startsWith('/') || name.split(/[\\/]/).includes('..')) {
      fail(`${file}: runtime file ${JSON.stringify(name)} must be a path inside the project`);
    }
  }
  return { title: app.title, description: settings.description, runtimeFiles: expandRuntimeFiles(runtimeFiles) };
}

function namePattern(segment) {
  const parts = segment.split('*').map((part) => part.replace(/[.+?^$(){}|[\]\\]/g, '\\$&'));
  return new RegExp(`^${parts.join('[^/]*')}$`);
}

// A "*" stands for any one file or folder name, so that an app whose model
// files depend on the training (one folder per chat topic) can name them
// all: "model/chatbot/*/qnet_model.json". A pattern that names nothing fails.
function expandRuntimeFiles(patterns) {
  return patterns.flatMap((pattern) => {
    if (!pattern.includes('*')) return [pattern];
    let found = [''];
    for (const segment of pattern.split('/')) {
      found = found.flatMap((prefix) => {
        if (!segment.includes('*')) return [prefix ? `${prefix}/${segment}` : segment];
        const folder = path.join(PROJECT, prefix);
        if (!existsSync(folder)) return [];
        const test = namePattern(segment);
        return readdirSync(folder).filter((name) => test.test(name)).sort()
          .map((name) => (prefix ? `${prefix}/${name}` : name));
      });
    }
    found = found.filter((name) => existsSync(path.join(PROJECT, name)));
    if (found.length === 0) fail(`no run-time file of the app matches ${pattern}`);
    return found;
  });
}

function packageFolders() {
  return (process.env.NODE_PATH ?? '').split(path.delimiter).filter(Boolean);
}

// As the build's own imports see them: ES module resolution looks in the
// node_modules folders above this script and never in NODE_PATH.
function packagesReachable() {
  try {
    import.meta.resolve('vite');
    return true;
  } catch {
    return false;
  }
}

// Returns a function that removes the link again (or does nothing when the
// packages are reachable without it).
function linkPackages() {
  if (existsSync(LINK) || packagesReachable()) return () => {};
  const folder = packageFolders().find((candidate) => existsSync(path.join(candidate, 'vite', 'package.json')));
  if (!folder) fail('the web build needs the Node packages of the installation (vite, react, workbox-build): set NODE_PATH to their node_modules folder');
  symlinkSync(path.resolve(folder), LINK, 'junction');
  return () => rmSync(LINK, { force: true });
}

function escapeHtml(text) {
  return text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

function pageTexts(settings) {
  return {
    name: 'page-texts',
    transformIndexHtml: (html) => html
      .replaceAll('%APP_TITLE%', escapeHtml(settings.title))
      .replaceAll('%APP_DESCRIPTION%', escapeHtml(settings.description)),
  };
}

// Serves the run-time files (models, sample sound) from the project folder
// while the development server runs.
function runtimeFiles(settings) {
  return {
    name: 'runtime-files',
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const name = decodeURIComponent(request.url.split('?')[0]).replace(/^\/+/, '');
        if (!settings.runtimeFiles.includes(name)) return next();
        response.end(readFileSync(path.join(PROJECT, name)));
      });
    },
  };
}

const NAMES = {
  entryFileNames: 'static/js/[name].js',
  chunkFileNames: 'static/js/[name].js',
  assetFileNames: (asset) => ((asset.names ?? []).some((name) => name.endsWith('.css'))
    ? 'static/css/[name][extname]' : 'static/media/[name][extname]'),
};

function pageConfig(settings, out) {
  return {
    root: path.join(PROJECT, 'src'),
    publicDir: path.join(PROJECT, 'public'),
    base: './',
    logLevel: 'warn',
    configFile: false,
    plugins: [pageTexts(settings), runtimeFiles(settings)],
    worker: { format: 'es', rollupOptions: { output: NAMES } },
    build: {
      outDir: out,
      emptyOutDir: true,
      assetsInlineLimit: 0,
      manifest: true,
      rollupOptions: { input: { main: path.join(PROJECT, 'src', 'index.html') }, output: NAMES },
    },
  };
}

function serviceWorkerConfig(out) {
  return {
    root: PROJECT,
    logLevel: 'warn',
    configFile: false,
    publicDir: false,
    define: { 'process.env.NODE_ENV': '"production"' },
    build: {
      outDir: out,
      emptyOutDir: true,
      minify: true,
      lib: { entry: path.join(PROJECT, 'src', SW_FILE), formats: ['iife'], name: 'serviceWorker', fileName: () => SW_FILE },
    },
  };
}

// The list of built files by name and the page's entry files, read from the
// bundler's manifest (whose keys hold machine-specific paths).
function writeAssetManifest(out) {
  const bundlerManifest = path.join(out, '.vite', 'manifest.json');
  const chunks = Object.values(JSON.parse(readFileSync(bundlerManifest, 'utf8')));
  rmSync(path.dirname(bundlerManifest), { recursive: true });
  const entry = chunks.find((chunk) => chunk.isEntry);
  const files = Object.fromEntries(listFiles(out).map((name) => [path.posix.basename(name), `./${name}`]));
  const manifest = { files, entrypoints: [...(entry.css ?? []), entry.file] };
  writeFileSync(path.join(out, ASSET_MANIFEST), `${JSON.stringify(manifest, null, 2)}\n`);
}

// Every file below a folder, relative to it, with forward slashes, in one
// order on every file system.
function listFiles(folder, prefix = '') {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const relative = prefix ? `${prefix}/${entry.name}` : entry.name;
    return entry.isDirectory() ? listFiles(path.join(folder, entry.name), relative) : [relative];
  }).sort();
}

function sameContent(a, b) {
  return existsSync(b) && readFileSync(a).equals(readFileSync(b));
}

// Each built file replaces its older copy by a rename, one whose content is
// unchanged stays as it is; files of an older build left in static/ go.
function moveIntoProject(out, files) {
  for (const file of files) {
    const target = path.join(PROJECT, file);
    if (sameContent(path.join(out, file), target)) continue;
    mkdirSync(path.dirname(target), { recursive: true });
    renameSync(path.join(out, file), target);
  }
  const built = new Set(files);
  const older = existsSync(path.join(PROJECT, 'static')) ? listFiles(path.join(PROJECT, 'static')) : [];
  for (const file of older) {
    if (!built.has(`static/${file}`)) rmSync(path.join(PROJECT, 'static', file), { force: true });
  }
}

async function writeServiceWorker(workbox, source, files) {
  const temporary = `${SW_FILE}.tmp${process.pid}`;
  const { count, size, warnings } = await workbox.injectManifest({
    swSrc: source,
    swDest: path.join(PROJECT, temporary),
    globDirectory: PROJECT,
    globPatterns: files,
    maximumFileSizeToCacheInBytes: 32 * 1024 * 1024,
  });
  for (const warning of warnings) say(`warning: ${warning}`);
  if (sameContent(path.join(PROJECT, temporary), path.join(PROJECT, SW_FILE))) rmSync(path.join(PROJECT, temporary));
  else renameSync(path.join(PROJECT, temporary), path.join(PROJECT, SW_FILE));
  return { count, size };
}

// The bundler's output goes to a folder of this run's own below build/, so
// that builds running at once never write into each other's files.
function scratchFolder() {
  const parent = path.join(PROJECT, 'build');
  mkdirSync(parent, { recursive: true });
  const folder = mkdtempSync(path.join(parent, 'web-'));
  return {
    page: path.join(folder, 'page'),
    worker: path.join(folder, 'sw'),
    remove() {
      rmSync(folder, { recursive: true, force: true });
      try {
        rmdirSync(parent);
      } catch {
        // Another build still works in it, or the project keeps files there.
      }
    },
  };
}

async function build(settings) {
  const missing = settings.runtimeFiles.filter((name) => !existsSync(path.join(PROJECT, name)));
  if (missing.length) fail(`missing run-time files of the app: ${missing.join(', ')}`);
  const vite = await import('vite');
  const workbox = (await import('workbox-build')).default;
  const scratch = scratchFolder();
  try {
    await vite.build(pageConfig(settings, scratch.page));
    await vite.build(serviceWorkerConfig(scratch.worker));
    writeAssetManifest(scratch.page);
    const built = listFiles(scratch.page);
    moveIntoProject(scratch.page, built);
    const precached = [...built, ...settings.runtimeFiles].filter((name) => name !== SW_FILE);
    const { count, size } = await writeServiceWorker(workbox, path.join(scratch.worker, SW_FILE), precached);
    say(`web app built: ${built.length} files, ${count} precached for offline use (${Math.round(size / 1024)} KiB)`);
  } finally {
    scratch.remove();
  }
}

async function serve(settings, port, unlink) {
  const vite = await import('vite');
  const server = await vite.createServer({ ...pageConfig(settings), server: { port, host: '127.0.0.1' } });
  await server.listen();
  server.printUrls();
  process.once('SIGINT', async () => {
    await server.close();
    unlink();
    process.exit(0);
  });
}

const [command = 'build', port = '3000'] = process.argv.slice(2);
if (command !== 'build' && command !== 'serve') fail(`unknown command ${command}: use build or serve [port]`);
const settings = readAppSettings();
const unlink = linkPackages();
try {
  if (command === 'build') {
    await build(settings);
    unlink();
  } else {
    await serve(settings, Number(port), unlink);
  }
} catch (error) {
  unlink();
  fail(error.message ?? String(error));
}
