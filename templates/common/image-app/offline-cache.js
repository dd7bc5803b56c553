// The offline cache of a published app, loaded by its service worker with
// importScripts(); the worker names its cache and its files:
//   serveOffline('face-classification-v1', ['./', 'index.html', ...]);
/* exported serveOffline */

function serveOffline(cacheName, files) {
  // One file that cannot be fetched fails the install, so that a worker
  // never claims to serve an app it cannot start offline.
  self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
  });

  self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
  });

  self.addEventListener('fetch', (event) => {
    const { request } = event;
    if (request.method !== 'GET') return;
    event.respondWith(caches.match(request, { ignoreSearch: true }).then((cached) => {
      if (cached) return cached;
      return fetch(request).then((response) => {
        // Only complete answers of this app are kept; an error page must not
        // stand in for the file offline.
        if (response.ok && response.type === 'basic') {
          const copy = response.clone();
          caches.open(cacheName).then((cache) => cache.put(request, copy));
        }
        return response;
      });
    }));
  });
}
