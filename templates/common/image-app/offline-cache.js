// The offline cache of a published app, loaded by its service worker with
// importScripts(); the worker names its cache, its files and their revision
// (stamped by utils/offline-revision.js at the end of every build):
//   serveOffline('face-classification-v1', ['./', 'index.html', ...], '3f2a...');
/* exported serveOffline */

function serveOffline(cacheName, files, revision = '') {
  // A new build gets a cache of its own, filled whole before it takes over,
  // so that a page never mixes the files of two builds.
  const current = revision ? `${cacheName}-${revision}` : cacheName;
  const ownedByThisApp = (name) => name === cacheName || name.startsWith(`${cacheName}-`);
  // False once a newer build's worker has taken over (where the browser
  // tells a worker which one it is).
  const isActiveWorker = () => !self.serviceWorker || self.registration.active === self.serviceWorker;

  // One file that cannot be fetched fails the install, so that a worker
  // never claims to serve an app it cannot start offline. The files come
  // from the server, not from the browser's HTTP cache, which may still hold
  // an earlier build's.
  self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(current)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
      .then(() => self.skipWaiting()));
  });

  self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => ownedByThisApp(name) && name !== current)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
  });

  self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET') return;
    // Read from this worker's own cache, never opened anew here: a worker
    // that a newer build's has replaced would otherwise bring back the cache
    // that the newer one removed.
    event.respondWith(caches.match(request, { cacheName: current, ignoreSearch: true }).then((cached) => {
      if (cached) return cached;
      return fetch(request).then((response) => {
        // Only complete answers of this app are kept; an error page must not
        // stand in for the file offline.
        if (response.ok && response.type === 'basic' && isActiveWorker()) {
          const copy = response.clone();
          caches.has(current).then((kept) => kept && caches.open(current).then((cache) => cache.put(request, copy)));
        }
        return response;
      });
    }));
  });
}
