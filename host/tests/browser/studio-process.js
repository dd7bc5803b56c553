// `velm studio` in a scratch home of its own, and the address it prints.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('fs');
const path = require('path');

const ROOT = path.resolve(__dirname, '../../..');

// `environment` adds to the studio's environment.
function startStudio(scratch, environment = {}) {
  const home = path.join(scratch, 'home');
  fs.mkdirSync(home, { recursive: true });
  const env = {
    ...process.env, HOME: home, XDG_DATA_HOME: path.join(home, 'data'), XDG_CACHE_HOME: path.join(home, 'cache'),
    XDG_STATE_HOME: path.join(home, 'state'), VELM_HOME: ROOT, ...environment,
  };
  const child = spawn(process.env.VELM_EXECUTABLE, ['studio', '--no-open', '--port', '0'],
    { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const ended = new Promise((resolve) => child.once('exit', resolve));
  const address = new Promise((resolve, reject) => {
    let output = '';
    child.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]+/.exec(output);
      if (match) resolve(match[0]);
    });
    child.once('exit', (code) => reject(new Error(`velm studio ended with ${code}: ${output}`)));
  });
  return {
    home,
    pid: child.pid,
    address,
    close: async () => {
      if (child.exitCode === null) child.kill('SIGTERM');
      return ended;
    },
  };
}

module.exports = { ROOT, startStudio };
