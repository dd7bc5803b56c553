// Starts a React app: the store, the page, the service worker, then the
// models. The page renders before the models load, so the loading screen
// shows at once.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { Provider } from 'react-redux';
import { preloadChart } from './components/Result/Result.jsx';
import { register } from './serviceWorkerRegistration.js';
import { createAppStore } from './store/store.js';
import './shell.css';

// load(ready): the app's loadClassificationModel thunk creator; `ready`
// resolves when the offline copy is in place.
export function startApp({ App, reducer, load }) {
  const store = createAppStore(reducer);
  createRoot(document.getElementById('root')).render(
    <StrictMode>
      <Provider store={store}>
        <App />
      </Provider>
    </StrictMode>,
  );
  // The chart comes with the first result; fetched while the models load,
  // it does not slow that first answer down.
  store.dispatch(load(Promise.all([register(), preloadChart()])));
  return store;
}
