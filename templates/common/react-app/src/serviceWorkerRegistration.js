// Registers the service worker in a production build served from the page's
// own origin. On a loopback host the worker file is checked first: a server
// that has no worker there (another app on the same port, a development
// server) gets any old worker removed instead.

const isLoopback = (hostname) => hostname === 'localhost' || hostname === '[::1]'
  || /^127(\.(25[0-5]|2[0-4]\d|1?\d?\d)){3}$/.test(hostname);

function registerValidWorker(url) {
  navigator.serviceWorker.register(url).then((registration) => {
    registration.addEventListener('updatefound', () => {
      const installing = registration.installing;
      if (!installing) return;
      installing.addEventListener('statechange', () => {
        if (installing.state === 'installed' && !navigator.serviceWorker.controller) {
          console.log('Content is cached for offline use.');
        }
      });
    });
  }).catch((error) => console.error('Error during service worker registration:', error));
}

function checkWorker(url) {
  fetch(url, { headers: { 'Service-Worker': 'script' } }).then((response) => {
    const type = response.headers.get('content-type');
    if (response.status === 404 || (type && !type.includes('javascript'))) {
      navigator.serviceWorker.ready
        .then((registration) => registration.unregister())
        .then(() => window.location.reload());
    } else {
      registerValidWorker(url);
    }
  }).catch(() => console.log('No internet connection found. App is running in offline mode.'));
}

export function register() {
  if (!import.meta.env.PROD || !('serviceWorker' in navigator)) return;
  const url = new URL('service-worker.js', window.location.href);
  if (url.origin !== window.location.origin) return;
  window.addEventListener('load', () => {
    if (isLoopback(window.location.hostname)) checkWorker(url.href);
    else registerValidWorker(url.href);
  });
}
