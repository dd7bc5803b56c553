// Starts a React app: the store, the page, the service worker, then the
// models. The page renders before the models load, so the loading screen
// shows at once.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { Provider } from 'react-redux';
import { register } from './serviceWorkerRegistration.js';
import { createAppStore } from './store/store.js';
import { partsLoaded } from './utils/before-ready.js';
import './shell.css';

// Resolves once the page has painted its first frame (at once in a hidden
// page, which paints nothing): loading the models and the offline copy is
// heavy work for the processor and the server, and on a busy machine it
// would hold the first paint back.
function afterFirstPaint() {
  if (document.visibilityState === 'hidden') return Promise.resolve();
  return new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 0)); });
}

// load(ready): the app's loadClassificationModel thunk creator; `ready`
// resolves when the offline copy is in place and the parts the page's
// components need for the first answer are loaded.
export function startApp({ App, reducer, load }) {
  const store = createAppStore(reducer);
  createRoot(document.getElementById('root')).render(
    <StrictMode>
      <Provider store={store}>
        <App />
      </Provider>
    </StrictMode>,
  );
  afterFirstPaint().then(() => store.dispatch(load(Promise.all([register(), partsLoaded()]))));
  return store;
}
