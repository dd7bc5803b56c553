"""Names the command spoken in each sound file with the trained models, the way the app does (the loudest second
of a longer clip, the same spectrogram picture, "no command heard" for silence and steady noise, the same result
rule).

Run from the project folder: python classify_clips.py FILE.wav...   (prints one JSON object: file -> answer)
"""
import json
import os
import sys

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
# Keras 2 reads the .h5 files the build writes.
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import numpy as np  # noqa: E402

from utils.qnet_training import compute_engine  # noqa: E402
from utils.sound_evaluation import answer, answer_names, heard, load_trained_engine, loudest_second  # noqa: E402
from utils.spectrogram_utils import read_wav, spectrogram_images  # noqa: E402

NOTHING_HEARD = "no command heard"
MODEL_FOLDER = "model"
FEATURE_MODEL = "keras_model.h5"


def speech_answers(feature_model, handle, files):
    """The class index the app names for each file, or None."""
    seconds = [loudest_second(read_wav(path)) for path in files]
    answers = [None] * len(files)
    spoken = [index for index, second in enumerate(seconds) if heard(second)]
    if spoken:
        images = spectrogram_images([seconds[index] for index in spoken])
        features = np.asarray(feature_model.predict(images, verbose=0)).reshape(len(spoken), -1)
        for index, row in zip(spoken, features):
            answers[index] = answer(compute_engine(handle, [float(value) for value in row]))
    return answers


def main():
    import tf_keras

    class_names, handle = load_trained_engine(MODEL_FOLDER)
    feature_model = tf_keras.models.load_model(os.path.join(MODEL_FOLDER, FEATURE_MODEL), compile=False)
    answers = speech_answers(feature_model, handle, sys.argv[1:])
    print(json.dumps(dict(zip(sys.argv[1:], answer_names(answers, class_names, NOTHING_HEARD)))))


if __name__ == "__main__":
    main()
