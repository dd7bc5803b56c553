// The page of the audio apps: result panels above the sound inputs. Every
// sound the inputs give is classified at once with the app's predict thunk.
import { useCallback } from 'react';
import { useDispatch, useSelector } from 'react-redux';
import AppFrame from '../AppFrame/AppFrame.jsx';
import Input from '../Input/Input.jsx';
import Result from '../Result/Result.jsx';

export default function AudioPage({ bannerText, layout, predict, record, showPredicting }) {
  const dispatch = useDispatch();
  const { model, result, modelIsPredicting } = useSelector((state) => state.classification);
  const classify = useCallback((audio) => dispatch(predict({ audio, model })), [dispatch, predict, model]);
  return (
    <AppFrame bannerText={bannerText}>
      <Result result={result} layout={layout} busy={modelIsPredicting} />
      <Input onSound={classify} record={record} showPredicting={showPredicting} />
    </AppFrame>
  );
}
