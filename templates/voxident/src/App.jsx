// The speaker page: the microphone records until pressed again, and a ring
// turns while a recording is classified.
import AudioPage from './components/AudioPage/AudioPage.jsx';
import { predict } from './store/thunks.js';

const RESULT_LAYOUT = { width: 500, nameSize: 12, chartMarginLeft: 120, panelHeight: 130 };

export default function App() {
  return <AudioPage bannerText="Speaker classification" layout={RESULT_LAYOUT} predict={predict} showPredicting />;
}
