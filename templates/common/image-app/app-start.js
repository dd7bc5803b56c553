// Start-up of an image app: the offline cache, and the loading that the
// spinner covers; an app that cannot start says so on the page.

// Registers the service worker. `fromNetworkOnly` leaves it out when the app
// is opened from this machine (the hand and body apps do so). The promise
// resolves once the offline cache is installed (true), or when that fails or
// takes longer than `waitLimit` ms (false): an app that waits for it under its
// spinner keeps the first installation from competing with its first
// classification, and still starts without offline support.
export function registerServiceWorker(url = './sw.js', { fromNetworkOnly = false, waitLimit = 15000 } = {}) {
  if (!('serviceWorker' in navigator)) return Promise.resolve(false);
  const local = ['localhost', '127.0.0.1', ''].includes(window.location.hostname);
  if (fromNetworkOnly && (local || window.location.protocol === 'file:')) return Promise.resolve(false);
  const earlierBuild = Boolean(navigator.serviceWorker.controller);
  const installed = navigator.serviceWorker.register(url)
    .then((registration) => {
      // The browser looks for a newer worker only some time after a
      // navigation, once the page has gone quiet; a page that an earlier
      // build serves asks at once, so that a new build reaches it now.
      if (earlierBuild) registration.update().catch(() => {});
      return navigator.serviceWorker.ready;
    })
    .then(() => true, (error) => {
      console.log('Service worker registration failed, error:', error);
      return false;
    });
  // A worker whose installation fails never becomes ready.
  const limit = new Promise((resolve) => { setTimeout(() => resolve(false), waitLimit); });
  return Promise.race([installed, limit]);
}

// Shows `text` in the page's status line (an element with the id "status",
// made after the spinner when the page has none).
export function showStatus(text, { spinner = document.getElementById('spinner') } = {}) {
  let status = document.getElementById('status');
  if (!status) {
    status = document.createElement('p');
    status.id = 'status';
    status.setAttribute('role', 'alert');
    if (spinner && spinner.parentElement) spinner.parentElement.after(status);
    else document.body.append(status);
  }
  status.textContent = text;
  return status;
}

// Runs `load` while the spinner turns, then hides it. A failure hides the
// spinner too and names the cause on the page and on the console.
export async function startApp(load, { spinner = document.getElementById('spinner') } = {}) {
  try {
    const value = await load();
    if (spinner) spinner.style.display = 'none';
    return value;
  } catch (error) {
    if (spinner) spinner.style.display = 'none';
    const message = `The app could not start: ${error && error.message ? error.message : error}`;
    console.log(message);
    showStatus(message, { spinner });
    return undefined;
  }
}
