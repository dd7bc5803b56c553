// An app as the host publishes it: the template (with its staged files)
// copied into a scratch project, published into a folder with `velm publish`
// and shown with `velm serve`. Only the descriptor's public items reach that
// folder.
'use strict';

const { spawn, spawnSync } = require('node:child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startStaticServer } = require('./static-server');

// A project made from the template folder as the repository staged it, its
// developer tests left out.
function copyTemplate(template, target) {
  fs.cpSync(template, target, { recursive: true, filter: (source) => path.basename(source) !== 'tests' });
}

function waitForAddress(child) {
  return new Promise((resolve, reject) => {
    let output = '';
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(output);
      if (match) resolve(match[0]);
    });
    child.on('exit', (code) => reject(new Error(`velm serve ended with ${code}: ${output}`)));
  });
}

// Returns { url, site, close }; closing twice (a test that stops the server
// early to go offline) is harmless.
async function servePublishedTemplate(velm, template) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `${path.basename(template)}-published-`));
  const project = path.join(scratch, 'project');
  const site = path.join(scratch, 'site');
  copyTemplate(template, project);
  fs.mkdirSync(site);
  const publish = spawnSync(velm, ['publish', project, '--to', site], { encoding: 'utf8' });
  if (publish.status !== 0) throw new Error(`velm publish failed: ${publish.stdout}${publish.stderr}`);
  const server = spawn(velm, ['serve', site, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const ended = new Promise((resolve) => server.once('exit', resolve));
  const url = await waitForAddress(server);
  return {
    url,
    site,
    close: async () => {
      if (server.exitCode === null && server.signalCode === null) server.kill('SIGTERM');
      await ended;
      fs.rmSync(scratch, { recursive: true, force: true });
    },
  };
}

// The app of a template folder: as the host publishes and serves it when the
// build names the host program (VELM_EXECUTABLE), else straight from the folder.
function serveTemplateApp(template) {
  const { VELM_EXECUTABLE } = process.env;
  return VELM_EXECUTABLE ? servePublishedTemplate(VELM_EXECUTABLE, template) : startStaticServer(template);
}

module.exports = { copyTemplate, servePublishedTemplate, serveTemplateApp };
