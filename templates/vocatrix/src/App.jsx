// The speech commands page: a press on the microphone records one clip.
import AudioPage from './components/AudioPage/AudioPage.jsx';
import { predict, record } from './store/thunks.js';

const RESULT_LAYOUT = { width: 450, nameSize: 18, chartMarginLeft: 60, panelHeight: 130 };

export default function App() {
  return <AudioPage bannerText="Speech commands classification" layout={RESULT_LAYOUT} predict={predict} record={record} />;
}
