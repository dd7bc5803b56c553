// Soak benchmark of the host's servers, outside CI: 50 clients at once for a
// bounded time against `velm studio` and `velm serve`, on the loopback
// interface only. Ordinary requests (the page's routes, small files, byte
// ranges), clients that send their headers a byte at a time, pages that
// follow a running build's events, and downloads of a large file. Prints the
// latency of every ordinary request (count, failures, median, 99th
// percentile, maximum) and the resident memory of both servers (start,
// after a tenth of the time, end, peak); exits 1 when an ordinary request
// took a second or more or failed, or when memory grew after the first tenth.
//   VELM_EXECUTABLE=build/bin/velm node host/tests/browser/soak-bench.js [seconds]
'use strict';

const { spawn, spawnSync } = require('node:child_process');
const { Worker, isMainThread, parentPort, workerData } = require('node:worker_threads');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const { startStudio } = require('./studio-process');

const SECONDS = Math.min(Number(process.argv[2] || 60), 600);
const LARGE_BYTES = 256 * 1024 * 1024;
const CLIENTS = { ordinary: 30, slow: 8, followers: 6, downloads: 6 };
const ORDINARY_LIMIT_MS = 1000;
// Growth allowed from the warm figure to the end.
const GROWTH_LIMIT_KIB = 8 * 1024;

function request(port, target, headers = {}, { discard = false, timeout = 10000 } = {}) {
  return new Promise((resolve) => {
    const started = process.hrtime.bigint();
    const call = http.get({ host: '127.0.0.1', port, path: target, headers, agent: false, timeout }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve({
        status: response.statusCode, bytes, headers: response.headers,
        ms: Number(process.hrtime.bigint() - started) / 1e6,
      }));
      if (discard) response.resume();
    });
    call.on('timeout', () => call.destroy(new Error('timeout')));
    call.on('error', (error) => resolve({ status: 0, error: error.message, ms: Number(process.hrtime.bigint() - started) / 1e6 }));
  });
}

function residentKiB(pid) {
  try {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
  } catch {
    return NaN;
  }
}

function percentile(sorted, fraction) {
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))] : NaN;
}

// The downloads run on a thread of their own: hundreds of megabytes a second
// through this process's event loop would delay the timing of the ordinary
// requests, not the servers.
async function downloads({ targets, until }) {
  let whole = 0;
  await Promise.all(targets.map(async ({ port, path: target }) => {
    while (Date.now() < until) {
      const outcome = await request(port, target, {}, { discard: true, timeout: 60000 });
      if (outcome.status === 200 && outcome.bytes === LARGE_BYTES) whole++;
    }
  }));
  parentPort.postMessage(whole);
}

async function main() {
  const velm = process.env.VELM_EXECUTABLE;
  if (!velm) throw new Error('VELM_EXECUTABLE names the velm program');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'velm-soak-'));
  const project = path.join(scratch, 'project');
  const made = spawnSync(velm, ['new', 'visagor', project], { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`velm new: ${made.stderr}`);
  // A build that runs for the whole soak, printing a line every 100 ms.
  fs.writeFileSync(path.join(project, 'train_all.sh'),
    `#!/bin/sh\ni=0\nwhile [ $i -lt ${SECONDS * 10 + 200} ]; do echo "line $i"; i=$((i+1)); sleep 0.1; done\n`);
  fs.writeFileSync(path.join(project, 'large.bin'), '');
  fs.truncateSync(path.join(project, 'large.bin'), LARGE_BYTES);
  const site = path.join(scratch, 'site');
  fs.mkdirSync(site);
  fs.writeFileSync(path.join(site, 'index.html'), '<h1>soak</h1>');
  fs.writeFileSync(path.join(site, 'large.bin'), '');
  fs.truncateSync(path.join(site, 'large.bin'), LARGE_BYTES);

  const studio = startStudio(scratch);
  const serve = spawn(velm, ['serve', site, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const servePort = await new Promise((resolve, reject) => {
    let output = '';
    serve.stdout.on('data', (chunk) => {
      output += chunk;
      const match = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(output);
      if (match) resolve(Number(match[1]));
    });
    serve.once('exit', (code) => reject(new Error(`velm serve ended with ${code}`)));
  });
  const address = new URL(await studio.address);
  const studioPort = Number(address.port);
  const entry = await request(studioPort, address.pathname + address.search);
  const cookie = entry.headers['set-cookie'][0].split(';')[0];
  const post = (route, body) => new Promise((resolve, reject) => {
    const text = JSON.stringify(body);
    const call = http.request({ host: '127.0.0.1', port: studioPort, path: route, method: 'POST', agent: false,
      headers: { Cookie: cookie, 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text) } },
    (response) => {
      let data = '';
      response.on('data', (chunk) => { data += chunk; });
      response.on('end', () => (response.statusCode === 200 ? resolve(JSON.parse(data)) : reject(new Error(data))));
    });
    call.on('error', reject);
    call.end(text);
  });
  await post('/api/projects/open', { folder: project });
  const projectInfo = JSON.parse(await new Promise((resolve) => {
    http.get({ host: '127.0.0.1', port: studioPort, path: '/api/project', headers: { Cookie: cookie }, agent: false },
      (response) => { let data = ''; response.on('data', (c) => { data += c; }); response.on('end', () => resolve(data)); });
  }));
  const files = new URL(projectInfo.files);
  await post('/api/project/build', { command: '&Build' });

  const pids = { studio: studio.pid, serve: serve.pid };
  const memory = {};
  // Memory before the clients, once every kind of client has come (a tenth
  // of the time: threads and their heaps made), and at the end.
  for (const [name, pid] of Object.entries(pids)) {
    memory[name] = { start: residentKiB(pid), warm: NaN, peak: 0, end: NaN };
  }
  const warmAt = Date.now() + SECONDS * 100;
  const sampler = setInterval(() => {
    for (const [name, pid] of Object.entries(pids)) {
      memory[name].peak = Math.max(memory[name].peak, residentKiB(pid));
      if (Number.isNaN(memory[name].warm) && Date.now() >= warmAt) memory[name].warm = residentKiB(pid);
    }
  }, 250);

  const until = Date.now() + SECONDS * 1000;
  const latencies = [];
  const slowest = [];  // per kind of ordinary request
  const failures = [];
  const counts = { slowCut: 0, followed: 0, refusedFollowers: 0, downloaded: 0 };
  const auth = { Cookie: cookie };
  const ordinary = [
    () => request(studioPort, '/api/kinds', auth),
    () => request(studioPort, '/api/project', auth),
    () => request(studioPort, '/api/project/tree', auth),
    () => request(studioPort, '/api/project/build', auth),
    () => request(studioPort, '/api/project/examples?folder=images/train/astronaut', auth),
    () => request(studioPort, '/index.html', auth),
    () => request(Number(files.port), `${files.pathname}index.html`),
    () => request(servePort, '/index.html'),
    () => request(servePort, '/large.bin', { Range: 'bytes=1000-65535' }),
  ];

  async function ordinaryClient(index) {
    for (let i = index; Date.now() < until; i++) {
      const outcome = await ordinary[i % ordinary.length]();
      latencies.push(outcome.ms);
      const kind = i % ordinary.length;
      slowest[kind] = Math.max(slowest[kind] || 0, outcome.ms);
      if (outcome.status !== 200 && outcome.status !== 206) failures.push(`${i % ordinary.length}: ${outcome.status} ${outcome.error || ''}`);
    }
  }

  function slowClient(port) {
    return new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1');
      const text = `GET /api/kinds HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\nX-Slow: `;
      let sent = 0;
      const timer = setInterval(() => {
        if (Date.now() >= until) { clearInterval(timer); socket.destroy(); resolve(); return; }
        socket.write(sent < text.length ? text[sent] : 'x');
        sent++;
      }, 200);
      socket.on('close', () => { clearInterval(timer); counts.slowCut++; resolve(); });
      socket.on('error', () => {});
    });
  }

  async function slowLoop(index) {
    while (Date.now() < until) await slowClient(index % 2 ? servePort : studioPort);
  }

  async function follower() {
    while (Date.now() < until) {
      const outcome = await request(studioPort, '/api/project/build/events', auth,
        { discard: true, timeout: Math.max(1, until - Date.now()) });
      if (outcome.status === 503) {
        counts.refusedFollowers++;
        await new Promise((resolve) => setTimeout(resolve, 500));
      } else {
        counts.followed++;
      }
    }
  }

  const clients = [];
  for (let i = 0; i < CLIENTS.ordinary; i++) clients.push(ordinaryClient(i));
  for (let i = 0; i < CLIENTS.slow; i++) clients.push(slowLoop(i));
  for (let i = 0; i < CLIENTS.followers; i++) clients.push(follower());
  const targets = Array.from({ length: CLIENTS.downloads }, (_, i) => (i % 2
    ? { port: servePort, path: '/large.bin' } : { port: Number(files.port), path: `${files.pathname}large.bin` }));
  const downloader = new Worker(__filename, { workerData: { targets, until } });
  clients.push(new Promise((resolve, reject) => {
    downloader.once('message', (whole) => { counts.downloaded = whole; resolve(); });
    downloader.once('error', reject);
  }));
  await Promise.all(clients);
  clearInterval(sampler);
  for (const [name, pid] of Object.entries(pids)) memory[name].end = residentKiB(pid);

  const stopped = process.hrtime.bigint();
  await post('/api/project/build/stop', {}).catch(() => {});
  const stopMs = Number(process.hrtime.bigint() - stopped) / 1e6;
  serve.kill('SIGTERM');
  await studio.close();
  fs.rmSync(scratch, { recursive: true, force: true });

  latencies.sort((a, b) => a - b);
  const total = Object.values(CLIENTS).reduce((a, b) => a + b, 0);
  console.log(`soak: ${total} clients for ${SECONDS} s (${CLIENTS.ordinary} ordinary, ${CLIENTS.slow} slow headers, ` +
    `${CLIENTS.followers} event streams, ${CLIENTS.downloads} downloads of ${LARGE_BYTES >> 20} MiB)`);
  console.log(`ordinary requests: ${latencies.length}, failed ${failures.length}, ` +
    `median ${percentile(latencies, 0.5).toFixed(1)} ms, p99 ${percentile(latencies, 0.99).toFixed(1)} ms, ` +
    `max ${latencies.at(-1).toFixed(1)} ms, over ${ORDINARY_LIMIT_MS} ms: ${latencies.filter((ms) => ms >= ORDINARY_LIMIT_MS).length}`);
  console.log(`slow-header connections cut: ${counts.slowCut}; event streams followed: ${counts.followed}, ` +
    `refused beyond the cap: ${counts.refusedFollowers}; large files downloaded whole: ${counts.downloaded}; ` +
    `Stop answered in ${stopMs.toFixed(1)} ms`);
  // Other work on the machine delays the servers as much as the clients do.
  console.log(`load average of the machine afterwards: ${os.loadavg().map((load) => load.toFixed(1)).join(', ')} ` +
    `on ${os.cpus().length} cores`);
  for (const [name, figures] of Object.entries(memory)) {
    console.log(`${name} resident memory: start ${(figures.start / 1024).toFixed(1)} MiB, ` +
      `after ${SECONDS / 10} s ${(figures.warm / 1024).toFixed(1)} MiB, end ${(figures.end / 1024).toFixed(1)} MiB, ` +
      `peak ${(figures.peak / 1024).toFixed(1)} MiB`);
  }
  console.log(`slowest per kind of ordinary request (ms): ${slowest.map((ms) => ms.toFixed(0)).join(', ')}`);
  if (failures.length) console.log(`failures (first 10): ${failures.slice(0, 10).join('; ')}`);
  const grew = Object.values(memory).some((figures) => figures.end - figures.warm > GROWTH_LIMIT_KIB);
  const slow = latencies.at(-1) >= ORDINARY_LIMIT_MS;
  process.exitCode = failures.length || slow || grew ? 1 : 0;
}

if (isMainThread) {
  main().catch((error) => {
    console.error(error);
    process.exitCode = 1;
  });
} else {
  downloads(workerData);
}
