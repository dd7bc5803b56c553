// The headline page: the result panels over the headline box.
import { useSelector } from 'react-redux';
import AppFrame from './components/AppFrame/AppFrame.jsx';
import Headline from './components/Headline/Headline.jsx';
import Result from './components/Result/Result.jsx';
import './components/Headline/headline.css';

const RESULT_LAYOUT = { width: 450, nameSize: 18, chartMarginLeft: 80, panelHeight: 120 };

export default function App() {
  const { result, modelIsPredicting } = useSelector((state) => state.classification);
  return (
    <AppFrame bannerText="Headline classification">
      <Result result={result} layout={RESULT_LAYOUT} busy={modelIsPredicting} />
      <Headline />
    </AppFrame>
  );
}
