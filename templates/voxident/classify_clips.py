"""Names the speaker of each sound file with the trained engine, the way the app does (the same voice profile,
the same "no speaker recognised" for silence and steady noise, the same result rule).

Run from the project folder: python classify_clips.py FILE.wav...   (prints one JSON object: file -> answer)
"""
import json
import sys

sys.dont_write_bytecode = True

from utils.qnet_training import compute_engine  # noqa: E402
from utils.sound_evaluation import answer_names, clip_answer, load_trained_engine  # noqa: E402
from utils.spectrogram_utils import read_wav, voice_profile  # noqa: E402

NOTHING_HEARD = "no speaker recognised"
MODEL_FOLDER = "model"


def speaker_answers(handle, files):
    """The class index the app names for each file, or None."""
    return [clip_answer(read_wav(path), lambda samples: compute_engine(handle, voice_profile(samples)))
            for path in files]


def main():
    class_names, handle = load_trained_engine(MODEL_FOLDER)
    answers = speaker_answers(handle, sys.argv[1:])
    print(json.dumps(dict(zip(sys.argv[1:], answer_names(answers, class_names, NOTHING_HEARD)))))


if __name__ == "__main__":
    main()
