// The audio apps' inputs: a button that opens a sound file and a microphone
// button. With a `record` thunk a press records for the time that thunk
// gives; without one each press starts or stops the recording. Both are
// disabled until the model is there to classify the sound.
import { mdiMicrophone, mdiWaveform } from '@mdi/js';
import { useEffect, useRef } from 'react';
import { useDispatch, useSelector } from 'react-redux';
import { toggleAudioIsRecording } from '../../store/audio.js';
import { setMessage } from '../../store/classification.js';
import { startRecording } from '../../utils/recorder.js';

function Icon({ path }) {
  return (
    <svg viewBox="0 0 24 24" width="32" height="32" aria-hidden="true">
      <path d={path} fill="currentColor" />
    </svg>
  );
}

export default function Input({ onSound, record, showPredicting = false }) {
  const dispatch = useDispatch();
  const { audioIsRecording, model, modelIsPredicting } = useSelector((state) => state.classification);
  const recording = useRef(null);

  useEffect(() => {
    if (audioIsRecording && !recording.current) {
      recording.current = startRecording();
      recording.current.catch((error) => {
        recording.current = null;
        dispatch(setMessage(error.message));
        dispatch(toggleAudioIsRecording(false));
      });
    } else if (!audioIsRecording && recording.current) {
      const started = recording.current;
      recording.current = null;
      started.then((recorder) => recorder.stop()).then(onSound, () => {});
    }
  }, [audioIsRecording, dispatch, onSound]);

  const chooseFile = (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) onSound(URL.createObjectURL(file));
  };

  const pressMicrophone = () => {
    if (record) dispatch(record());
    else dispatch(toggleAudioIsRecording(!audioIsRecording));
  };

  return (
    <section className="inputs">
      <div className="buttons">
        <label className="round-button primary" title="Classify a sound file">
          <Icon path={mdiWaveform} />
          <input type="file" accept="audio/*,.wav" onChange={chooseFile} disabled={!model} aria-label="Classify a sound file" className="visually-hidden" />
        </label>
        <button
          type="button"
          className={`round-button ${audioIsRecording ? 'secondary' : 'primary'}`}
          onClick={pressMicrophone}
          disabled={!model}
          aria-pressed={audioIsRecording}
          aria-label={record ? 'Record a clip' : 'Start or stop recording'}
          title={record ? 'Record a clip' : 'Start or stop recording'}
        >
          <Icon path={mdiMicrophone} />
        </button>
      </div>
      {showPredicting && modelIsPredicting && (
        <div className="progress" role="progressbar" aria-label="Classifying" />
      )}
    </section>
  );
}
