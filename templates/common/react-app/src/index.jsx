// The entry of every React app: its page (App.jsx) and its slice and model
// loading (store/thunks.js).
import App from './App.jsx';
import { startApp } from './start.jsx';
import { classificationReducer, loadClassificationModel } from './store/thunks.js';

startApp({ App, reducer: classificationReducer, load: loadClassificationModel });
