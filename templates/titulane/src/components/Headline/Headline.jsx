// The headline box and the Start button that classifies its text, disabled
// until the model is there to do it.
import { useDispatch, useSelector } from 'react-redux';
import { predictHeadline, setHeadline } from '../../store/thunks.js';

export default function Headline() {
  const dispatch = useDispatch();
  const { headline, model, modelIsPredicting } = useSelector((state) => state.classification);
  return (
    <form className="headline" onSubmit={(event) => {
      event.preventDefault();
      dispatch(predictHeadline({ text: headline, model }));
    }}>
      <label htmlFor="headline">Set news headline</label>
      <textarea id="headline" rows={4} value={headline} onChange={(event) => dispatch(setHeadline(event.target.value))} />
      <button id="start" type="submit" className="text-button start" disabled={!model} aria-busy={modelIsPredicting}>Start</button>
    </form>
  );
}
