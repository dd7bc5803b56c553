// The image apps' page and service worker as the build writes them from the
// one page and an app's data: placeholders filled and escaped, optional lines
// left out, and the offline cache made of exactly what the descriptor publishes.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { publishedFiles, renderPage, renderServiceWorker } from '../../common/image-app/page/write_page.mjs';

const SCRIPT = new URL('../../common/image-app/page/write_page.mjs', import.meta.url).pathname;

const item = (tag, fileName, children = '') => `<${tag}><Name>x</Name><Source></Source><Path></Path>`
  + `<FileName>${fileName}</FileName>${children ? `<list>${children}</list>` : ''}</${tag}>`;

const DESCRIPTOR = `<?xml version="1.0" encoding="US-ASCII"?>\r\n<TPwaFrame><list>${
  item('TPubContainer', 'index.html', item('TPubContainer', 'manifest.json', item('TPubContainer', '256.png'))
    + item('TPubContainer', 'sw.js'))
}${item('TLocContainer', 'images', item('TLocContainer', 'images\\train'))
}${item('TPubContainer', 'model\\qnet_model.js')}${item('TLocContainer', 'model\\qnet_model.nnw')
}${item('TPubContainer', 'lib\\face-detector\\weights.bin')}</list></TPwaFrame>`;

const APP = {
  title: 'Faces & "friends"',
  description: 'Faces <b>',
  banner: 'Face Classification',
  picture: null,
  canvas: [360, 360],
  resultText: false,
  resultList: true,
  cacheName: 'face-classification-v1',
};

test('the published files of a descriptor, nested ones included, local ones left out, in its order', () => {
  assert.deepEqual(publishedFiles(DESCRIPTOR),
    ['index.html', 'manifest.json', '256.png', 'sw.js', 'model/qnet_model.js', 'lib/face-detector/weights.bin']);
});

test('the page: values escaped, an empty optional line left out, CR LF line ends', () => {
  const page = '<title>{{title}}</title>\n<meta content="{{description}}">\n<img id="image" alt=""{{pictureSize}}>\n'
    + '<canvas width="{{canvasWidth}}" height="{{canvasHeight}}"></canvas>\n  {{resultText}}\n  {{resultList}}\n';
  assert.equal(renderPage(page, APP), '<title>Faces &amp; &quot;friends&quot;</title>\r\n<meta content="Faces &lt;b&gt;">\r\n'
    + '<img id="image" alt="">\r\n<canvas width="360" height="360"></canvas>\r\n  <ul id="results"></ul>\r\n');
  assert.match(renderPage(page, { ...APP, picture: [480, 360], resultText: true }),
    /<img id="image" alt="" width="480" height="360" style="aspect-ratio: 480 \/ 360; object-fit: fill">\r\n[^]*<p id="result" class="visually-hidden" aria-live="polite"><\/p>/);
  assert.throws(() => renderPage('{{colour}}', APP), /unknown placeholder \{\{colour\}\}/);
});

test('the service worker caches the app folder and every published file, folders addressed from the app', () => {
  assert.equal(renderServiceWorker('x-v1', ['index.html', 'model/qnet_model.js']).split('\r\n').slice(3).join('\n'),
    "importScripts('./utils/offline-cache.js');\n\nserveOffline('x-v1', [\n  './',\n  'index.html',\n"
    + "  './model/qnet_model.js',\n]);\n");
});

test('a template folder gets both files; bad app data is refused naming the file, and nothing is written', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'image-page-'));
  try {
    fs.writeFileSync(path.join(folder, 'pwa.pwa'), DESCRIPTOR);
    fs.writeFileSync(path.join(folder, 'web-app.json'), JSON.stringify(APP));
    execFileSync(process.execPath, [SCRIPT, folder]);
    assert.match(fs.readFileSync(path.join(folder, 'index.html'), 'utf8'), /<title>Faces &amp;/);
    assert.match(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'), /'\.\/lib\/face-detector\/weights\.bin',/);

    const other = fs.mkdtempSync(path.join(os.tmpdir(), 'image-page-'));
    fs.writeFileSync(path.join(other, 'pwa.pwa'), DESCRIPTOR);
    fs.writeFileSync(path.join(other, 'web-app.json'), JSON.stringify({ ...APP, canvas: [360] }));
    assert.throws(() => execFileSync(process.execPath, [SCRIPT, other], { stdio: 'pipe' }),
      (error) => /web-app\.json: canvas is \[width, height\] in whole pixels/.test(error.stderr));
    assert.deepEqual(fs.readdirSync(other).sort(), ['pwa.pwa', 'web-app.json']);
    fs.rmSync(other, { recursive: true });
  } finally {
    fs.rmSync(folder, { recursive: true });
  }
});
