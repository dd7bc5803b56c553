// Writes the page (index.html) and the service worker (sw.js) of an image
// app's template from the one page in index.template.html and the app's own
// data, at repository build time:
//   node write_page.mjs <template folder>
// The app's data is <template>/web-app.json:
//   title, description   the page's title and description
//   banner               the banner picture's text alternative
//   picture              [width, height] of the picture frame, or null when
//                        the app sizes it from the picture
//   canvas               [width, height] of the drawing canvas at load
//   resultText           true: a hidden line that says the class in words
//                        (for screen readers and the tests)
//   resultList           true: the list of class shares under the buttons
//   cacheName            the offline cache's name
// The service worker caches every file that the descriptor (pwa.pwa)
// publishes, so that an app installed offline has all that publishing
// carries. Both files are written through a temporary name, with CR LF line
// ends like the rest of a template; a file that would not change is left alone.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const PAGE_TEMPLATE = fileURLToPath(new URL('./index.template.html', import.meta.url));
const APP_DATA = 'web-app.json';
const REQUIRED = ['title', 'description', 'banner', 'picture', 'canvas', 'resultText', 'resultList', 'cacheName'];

const escapeHtml = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;')
  .replace(/</g, '&lt;').replace(/>/g, '&gt;');

function fail(file, message) {
  throw new Error(`${file}: ${message}`);
}

function readAppData(template) {
  const file = path.join(template, APP_DATA);
  let data;
  try {
    data = JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch (error) {
    fail(file, error.message);
  }
  const missing = REQUIRED.filter((key) => !(key in data));
  if (missing.length) fail(file, `missing ${missing.join(', ')}`);
  const size = (key, value) => {
    if (!Array.isArray(value) || value.length !== 2 || !value.every((n) => Number.isInteger(n) && n > 0)) {
      fail(file, `${key} is [width, height] in whole pixels`);
    }
    return value;
  };
  if (data.picture !== null) size('picture', data.picture);
  size('canvas', data.canvas);
  if (!/^[\w.-]+$/.test(data.cacheName)) fail(file, 'cacheName holds letters, digits, ".", "_" and "-" only');
  return { file, ...data };
}

// The page's placeholders; one that stands alone on a line and is empty
// takes its line with it.
export function renderPage(page, app) {
  const values = {
    title: escapeHtml(app.title),
    description: escapeHtml(app.description),
    banner: escapeHtml(app.banner),
    // A picture of any shape fills the frame as the detector sees it (scaled
    // to the frame's size), so the drawing covers it and it never grows
    // over the controls below.
    pictureSize: app.picture ? ` width="${app.picture[0]}" height="${app.picture[1]}"`
      + ` style="aspect-ratio: ${app.picture[0]} / ${app.picture[1]}; object-fit: fill"` : '',
    canvasWidth: String(app.canvas[0]),
    canvasHeight: String(app.canvas[1]),
    resultText: app.resultText ? '<p id="result" class="visually-hidden" aria-live="polite"></p>' : '',
    resultList: app.resultList ? '<ul id="results"></ul>' : '',
  };
  const lines = page.replace(/\r\n/g, '\n').split('\n').flatMap((line) => {
    const filled = line.replace(/\{\{(\w+)\}\}/g, (_, name) => {
      if (!(name in values)) fail(PAGE_TEMPLATE, `unknown placeholder {{${name}}}`);
      return values[name];
    });
    return filled.trim() === '' && line.trim() !== '' ? [] : [filled];
  });
  return lines.join('\r\n');
}

// The FileNames of the descriptor's published items, in its order, with
// forward slashes.
export function publishedFiles(descriptor) {
  const files = [];
  for (const [, item] of descriptor.matchAll(/<TPubContainer>([\s\S]*?)(?:<list>|<\/TPubContainer>)/g)) {
    const fileName = /<FileName>([^<]*)<\/FileName>/.exec(item);
    if (fileName && fileName[1]) files.push(fileName[1].split('\\').join('/'));
  }
  return files;
}

export function renderServiceWorker(cacheName, files) {
  // Files in folders as the page addresses them, from the app's folder.
  const entries = ['./', ...files.map((file) => (file.includes('/') ? `./${file}` : file))].map((file) => `  '${file}',`);
  return [
    '// Offline cache of the app: every file it publishes, libraries and',
    '// detector weights included, so that it starts with no network once',
    '// installed.',
    "importScripts('./utils/offline-cache.js');",
    '',
    `serveOffline('${cacheName}', [`,
    ...entries,
    ']);',
    '',
  ].join('\r\n');
}

function writeIfChanged(file, text) {
  if (fs.existsSync(file) && fs.readFileSync(file, 'utf8') === text) return;
  const temporary = path.join(path.dirname(file), `.${path.basename(file)}.${process.pid}.tmp`);
  fs.writeFileSync(temporary, text, { flag: 'wx' });
  fs.renameSync(temporary, file);
}

function main([template]) {
  if (!template) throw new Error('usage: node write_page.mjs <template folder>');
  const app = readAppData(template);
  const descriptor = fs.readFileSync(path.join(template, 'pwa.pwa'), 'latin1');
  const files = publishedFiles(descriptor);
  for (const file of files) {
    if (/['\\]|(^|\/)\.\.(\/|$)|^\//.test(file)) fail(path.join(template, 'pwa.pwa'), `published file name ${file}`);
  }
  writeIfChanged(path.join(template, 'index.html'), renderPage(fs.readFileSync(PAGE_TEMPLATE, 'utf8'), app));
  writeIfChanged(path.join(template, 'sw.js'), renderServiceWorker(app.cacheName, files));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  try {
    main(process.argv.slice(2));
  } catch (error) {
    console.error(`write_page: ${error.message}`);
    process.exit(1);
  }
}
