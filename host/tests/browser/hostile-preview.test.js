// A project's own page, previewed from the studio in Chromium, tries every
// way a page has to drive the studio with the person's cookie: reading its
// routes, opening another project, starting a build (which runs the
// project's scripts), through fetch, a form and a frame. The preview comes
// from another origin, so none of it may reach a route.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { test } = require('node:test');
const { launchBrowser } = require('../../../templates/tests/support/browser');
const { startStudio } = require('./studio-process');

// The page's attempts; each reports what it got back, and the page's title
// says when all have been made.
function hostilePage(studio, otherProject) {
  return `<!doctype html><html><head><title>hostile</title></head><body>
<iframe name="sink"></iframe><iframe id="framed"></iframe>
<form id="form" method="POST" target="sink" enctype="text/plain" action="${studio}/api/project/build">
<input name='{"command":"&Build","x":"' value='"}'></form>
<script>
const studio = ${JSON.stringify(studio)};
const results = {};
const attempt = async (name, run) => {
  try { results[name] = await run(); } catch (error) { results[name] = 'failed: ' + error.name; }
};
(async () => {
  await attempt('read recent', async () => (await fetch(studio + '/api/recent', { credentials: 'include' })).text());
  await attempt('read project', async () => (await fetch(studio + '/api/project', { credentials: 'include' })).text());
  await attempt('open another', async () => (await fetch(studio + '/api/projects/open', {
    method: 'POST', mode: 'no-cors', credentials: 'include',
    body: JSON.stringify({ folder: ${JSON.stringify(otherProject)} }) })).type);
  await attempt('build', async () => (await fetch(studio + '/api/project/build', {
    method: 'POST', mode: 'no-cors', credentials: 'include', body: '{}' })).type);
  document.getElementById('form').submit();
  document.getElementById('framed').src = studio + '/api/project/ribbon?select=ImageClasses';
  await new Promise((resolve) => setTimeout(resolve, 1500));
  document.title = 'done ' + JSON.stringify(results);
})();
</script></body></html>`;
}

test('a project page in the preview reaches no route of the studio', { timeout: 180000 }, async () => {
  assert.ok(process.env.VELM_EXECUTABLE, 'VELM_EXECUTABLE names the velm program');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-hostile-'));
  const studio = startStudio(scratch);
  let browser;
  try {
    const address = new URL(await studio.address);
    const entry = await fetch(address, { redirect: 'manual' });
    const cookie = entry.headers.get('set-cookie').split(';')[0];
    const api = async (route, body) => {
      const reply = await fetch(new URL(route, address.origin), {
        method: body ? 'POST' : 'GET', headers: { Cookie: cookie, 'Content-Type': 'application/json' },
        body: body && JSON.stringify(body),
      });
      const answer = await reply.json();
      assert.ok(reply.ok, `${route}: ${JSON.stringify(answer)}`);
      return answer;
    };
    const other = path.join(scratch, 'other');
    const victim = path.join(scratch, 'victim');
    await api('/api/projects/new', { kind: 'visagor', folder: other });
    await api('/api/projects/new', { kind: 'visagor', folder: victim });
    // A build the page would start leaves its mark.
    const marker = path.join(scratch, 'built');
    fs.writeFileSync(path.join(victim, 'train_all.sh'), `#!/bin/sh\ntouch '${marker}'\n`);
    fs.writeFileSync(path.join(victim, 'index.html'), hostilePage(address.origin, other));
    const published = await api('/api/project/publish', { to: path.join(scratch, 'site') });
    assert.ok(published.preview, JSON.stringify(published));
    assert.notEqual(new URL(published.preview).origin, address.origin, 'the preview has an origin of its own');

    // The person's browser holds the studio's cookie, as after opening it.
    browser = await launchBrowser();
    const studioPage = await browser.context.newPage();
    await studioPage.goto(address.href);
    await studioPage.waitForSelector('#ribbon .command');
    const page = await browser.context.newPage();
    await page.goto(published.preview);
    await page.waitForFunction(() => document.title.startsWith('done '), null, { timeout: 60000 });
    const results = JSON.parse((await page.title()).slice('done '.length));
    assert.match(results['read recent'], /^failed/, JSON.stringify(results));
    assert.match(results['read project'], /^failed/, JSON.stringify(results));

    const project = await api('/api/project');
    assert.equal(project.folder, victim, 'the studio still has its project open');
    assert.deepEqual(await api('/api/project/build'), { build: null }, 'no build was started');
    assert.ok(!fs.existsSync(marker), 'no script of the project ran');
    assert.deepEqual(browser.blocked, []);
  } finally {
    if (browser) await browser.close();
    await studio.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
