"""Names the command spoken in each sound file with the trained models, the way the app does (the loudest second
of a longer clip, the same spectrogram picture, "no command heard" for silence and steady noise and for a clip
whose class is _unknown_ (words that are no command), the same result rule; utils/commands.js of the app).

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
from picture_file import chunks  # noqa: E402

NOTHING_HEARD = "no command heard"
UNKNOWN_CLASS = "_unknown_"
MODEL_FOLDER = "model"
FEATURE_MODEL = "keras_model.h5"


def command_names(class_names):
    """The commands among the engine's classes, in its order: all but UNKNOWN_CLASS."""
    return [name for name in class_names if name != UNKNOWN_CLASS]


def command_answer(engine_answer, class_names):
    """The index among command_names(class_names) of the engine's answer (an index of `class_names`); None for
    no answer and for UNKNOWN_CLASS."""
    if engine_answer is None or class_names[engine_answer] == UNKNOWN_CLASS:
        return None
    return command_names(class_names).index(class_names[engine_answer])


def speech_answers(feature_model, handle, files, class_names):
    """The index among command_names(class_names) that the app names for each file, or None; the files are
    read a chunk at a time, so that any number of them fits in memory."""
    return [answer for chunk in chunks(files) for answer in chunk_answers(feature_model, handle, chunk, class_names)]


def chunk_answers(feature_model, handle, files, class_names):
    seconds = [loudest_second(read_wav(path)) for path in files]
    answers = [None] * len(files)
    spoken = [index for index, second in enumerate(seconds) if heard(second)]
    if spoken:
        images = spectrogram_images([seconds[index] for index in spoken])
        features = np.asarray(feature_model.predict(images, verbose=0)).reshape(len(spoken), -1)
        for index, row in zip(spoken, features):
            engine_answer = answer(compute_engine(handle, [float(value) for value in row]))
            answers[index] = command_answer(engine_answer, class_names)
    return answers


def main():
    import tf_keras

    class_names, handle = load_trained_engine(MODEL_FOLDER)
    feature_model = tf_keras.models.load_model(os.path.join(MODEL_FOLDER, FEATURE_MODEL), compile=False)
    answers = speech_answers(feature_model, handle, sys.argv[1:], class_names)
    print(json.dumps(dict(zip(sys.argv[1:], answer_names(answers, command_names(class_names), NOTHING_HEARD)))))


if __name__ == "__main__":
    main()
