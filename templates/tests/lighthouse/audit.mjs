// Lighthouse (11.x, the last with the PWA category) on an app as `velm serve`
// serves it, in Debian's Chromium with no address but loopback; plus the two
// checks Lighthouse 11 no longer makes: a service worker controls the page,
// and the start page opens offline.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import lighthouse from 'lighthouse';
import browser from '../support/browser.js';
import publishedApp from '../support/published-app.js';
import sharedList from '../support/shared-list.js';

export const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'pwa'];
// Audits that must pass whatever the machine's load.
export const REQUIRED_AUDITS = ['installable-manifest', 'splash-screen', 'maskable-icon', 'content-width', 'viewport'];
export const MINIMUM_ACCESSIBILITY = 0.9;

const APPS_FILE = new URL('./apps.json', import.meta.url);
// Every host name but the loopback's fails to resolve.
const OFFLINE_RULES = '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1';

export function finishedApps() {
  return JSON.parse(fs.readFileSync(APPS_FILE, 'utf8')).apps;
}

// The host program: VELM_EXECUTABLE, else the repository's default build.
export function velmExecutable() {
  const velm = process.env.VELM_EXECUTABLE || path.join(sharedList.REPOSITORY, 'build', 'bin', 'velm');
  if (!fs.existsSync(velm)) throw new Error(`${velm}: no velm program; build the repository or set VELM_EXECUTABLE`);
  return velm;
}

function waitForDevTools(child) {
  return new Promise((resolve, reject) => {
    let output = '';
    child.stderr.on('data', (chunk) => {
      output += chunk;
      const match = /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
      if (match) resolve(Number(match[1]));
    });
    child.on('exit', (code) => reject(new Error(`chromium ended with ${code}: ${output}`)));
  });
}

async function groupEnded(group) {
  for (let i = 0; i < 50; i += 1) {
    try {
      process.kill(-group, 0);
    } catch (error) {
      if (error.code === 'ESRCH') return;
      throw error;
    }
    await new Promise((resolve) => { setTimeout(resolve, 100); });
  }
}

async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-lighthouse-'));
  const child = spawn('/usr/bin/chromium', ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    ...browser.BROWSER_ARGS, OFFLINE_RULES, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const ended = new Promise((resolve) => { child.once('exit', resolve); });
  const port = await waitForDevTools(child);
  return {
    port,
    close: async () => {
      // Chromium's helper processes share its process group and write into
      // the profile too: the whole group is ended, and waited for.
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch (error) {
        if (error.code !== 'ESRCH') throw error;
      }
      await ended;
      await groupEnded(child.pid);
      fs.rmSync(profile, {
        recursive: true, force: true, maxRetries: 10, retryDelay: 200,
      });
    },
  };
}

// On a busy machine a headless page now and then paints too late for
// Lighthouse (NO_FCP); such a run says nothing of the app and is made again.
const RETRIED_ERRORS = ['NO_FCP'];
const ATTEMPTS = 3;

async function lighthouseOnce(url, categories) {
  const chromium = await launchChromium();
  try {
    const result = await lighthouse(url, {
      port: chromium.port, output: 'json', logLevel: process.env.LH_LOG || 'error', onlyCategories: categories,
    });
    if (!result) throw new Error(`Lighthouse could not check ${url}: no result`);
    return result.lhr;
  } finally {
    await chromium.close();
  }
}

// Lighthouse's report of the page at `url` in the given categories.
export async function runLighthouse(url, categories = CATEGORIES) {
  for (let attempt = 1; ; attempt += 1) {
    const lhr = await lighthouseOnce(url, categories);
    const error = lhr.runtimeError;
    if (!error) return lhr;
    if (attempt === ATTEMPTS || !RETRIED_ERRORS.includes(error.code)) {
      throw new Error(`Lighthouse could not check ${url}: ${error.message}`);
    }
    console.log(`Lighthouse run ${attempt} of ${url}: ${error.code}, made again`);
  }
}

// Opens the app, waits for its service worker, then stops the server, takes
// the browser offline and opens the manifest's start page again.
async function offlineChecks(server) {
  const session = await browser.launchBrowser();
  try {
    const page = session.context.pages()[0] || await session.context.newPage();
    await page.goto(server.url);
    const scope = await page.evaluate(() => navigator.serviceWorker.ready.then((registration) => registration.scope));
    await page.reload();
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const response = await fetch(link.href);
      return { url: response.url, data: await response.json() };
    });
    const startUrl = new URL(manifest.data.start_url || '.', manifest.url).href;
    const title = await page.title();
    await server.close();
    await session.context.setOffline(true);
    const response = await page.goto(startUrl);
    return {
      serviceWorker: controlled && startUrl.startsWith(scope),
      offlineStart: Boolean(response && response.ok() && response.fromServiceWorker()) && (await page.title()) === title,
    };
  } finally {
    await session.close();
  }
}

// The scores and checks of one template's published app.
export async function auditApp(template, velm = velmExecutable()) {
  const templateDir = path.join(sharedList.TEMPLATES, template);
  const server = await publishedApp.servePublishedTemplate(velm, templateDir);
  try {
    const lhr = await runLighthouse(server.url);
    const scores = Object.fromEntries(CATEGORIES.map((id) => [id, lhr.categories[id].score]));
    const audits = Object.fromEntries(REQUIRED_AUDITS.map((id) => [id, lhr.audits[id].score === 1]));
    const failures = Object.fromEntries(REQUIRED_AUDITS.filter((id) => !audits[id])
      .map((id) => [id, lhr.audits[id].explanation || lhr.audits[id].title]));
    const problems = Object.values(lhr.audits)
      .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative'
        && audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable')
      .map((audit) => `${audit.id} (${audit.score}): ${audit.displayValue || audit.title}`);
    const checks = { ...audits, ...(await offlineChecks(server)) };
    return { template, scores, checks, failures, problems };
  } finally {
    await server.close();
  }
}

export function scoreTable(results) {
  const format = (score) => (score === null || score === undefined ? '-' : score.toFixed(2));
  const lines = ['| App | Performance | Accessibility | Best practices | PWA |', '|---|---|---|---|---|'];
  for (const { template, scores } of results) {
    lines.push(`| ${template} | ${CATEGORIES.map((id) => format(scores[id])).join(' | ')} |`);
  }
  return lines.join('\n');
}
