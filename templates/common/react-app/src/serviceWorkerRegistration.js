// Registers the service worker in a production build served from the page's
// own origin. On a loopback host the worker file is checked first: a server
// that has no worker there (another app on the same port, a development
// server) gets any old worker removed instead.

const isLoopback = (hostname) => hostname === 'localhost' || hostname === '[::1]'
  || /^127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3}$/.test(hostname);

// Resolves once the worker has its files cached (or has failed to), so that
// the page can keep its spinner until then: a classification never competes
// with the download of the offline copy, and the app is offline-ready when
// it shows its controls.
function whenSettled(registration) {
  const worker = registration.installing || registration.waiting;
  if (!worker) return Promise.resolve();
  return new Promise((resolve) => {
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && !navigator.serviceWorker.controller) {
        console.log('Content is cached for offline use.');
      }
      if (['installed', 'activated', 'redundant'].includes(worker.state)) resolve();
    });
  });
}

function registerValidWorker(url) {
  return navigator.serviceWorker.register(url).then(whenSettled)
    .catch((error) => console.error('Error during service worker registration:', error));
}

function checkWorker(url) {
  return fetch(url, { headers: { 'Service-Worker': 'script' } }).then((response) => {
    const type = response.headers.get('content-type');
    if (response.status === 404 || (type && !type.includes('javascript'))) {
      navigator.serviceWorker.ready
        .then((registration) => registration.unregister())
        .then(() => window.location.reload());
      return undefined;
    }
    return registerValidWorker(url);
  }).catch(() => console.log('No internet connection found. App is running in offline mode.'));
}

function pageLoaded() {
  return document.readyState === 'complete'
    ? Promise.resolve() : new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
}

// Returns a promise that resolves when the offline copy is in place, at once
// where no worker is registered; it never rejects.
export function register() {
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return Promise.resolve();
  const url = new URL('service-worker.js', window.location.href);
  if (url.origin !== window.location.origin) return Promise.resolve();
  return pageLoaded().then(() => (isLoopback(window.location.hostname) ? checkWorker(url.href) : registerValidWorker(url.href)));
}
