"""What the audio apps answer for a clip, computed the way they compute it (utils/audio.js and
utils/result-interpretation.js of the apps), so that the accuracy a build reports is the app's:

- `heard`: whether a clip holds something to classify at all. Silence, and noise that stays the same
  all along (hiss, hum, fan), give "nothing heard" instead of a class.
- `loudest_second`: the one second of a longer clip that the speech app classifies.
- `answer`: the class index the app shows for the engine's outputs, or None ("nothing heard").
"""
import math
import os

import numpy as np

from utils.eval_utils import argmax, write_test_results

SAMPLE_RATE = 16000
CLIP_SAMPLES = 16000
# Loudness is measured on frames of 25 ms.
LEVEL_FRAME = 400
# A clip whose loudest frame stays below this (dB below full scale) is silence.
QUIETEST_SOUND_DB = -50.0
# Speech rises and falls from syllable to syllable; steady noise does not.
# The loudest frame must stand this far above the quieter frames (the tenth
# percentile of the frames' levels).
LEAST_RISE_DB = 6.0
QUIET_PERCENTILE = 0.1
# The speech app looks for its second in steps of 10 ms.
SECOND_STEP = 160


def frame_levels(samples):
    """Level in dB below full scale of every whole 25 ms frame (one frame for a shorter clip)."""
    clip = np.asarray(samples, dtype=np.float64)
    count = max(len(clip) // LEVEL_FRAME, 1)
    levels = np.empty(count)
    for frame in range(count):
        part = clip[frame * LEVEL_FRAME:(frame + 1) * LEVEL_FRAME]
        power = float(np.dot(part, part)) / LEVEL_FRAME
        levels[frame] = 10.0 * math.log10(power) if power > 0 else -math.inf
    return levels


def heard(samples):
    """True when the clip holds a sound that rises out of its background: not silence, not steady noise."""
    levels = np.sort(frame_levels(samples))
    loudest = levels[-1]
    if not loudest >= QUIETEST_SOUND_DB:
        return False
    quiet = levels[int(QUIET_PERCENTILE * (len(levels) - 1))]
    return loudest - quiet >= LEAST_RISE_DB


def loudest_second_start(samples):
    """Where the second of the clip with the most energy starts, searched in steps of 10 ms: the first such
    second on a tie, 0 when the clip is not longer than a second."""
    clip = np.asarray(samples, dtype=np.float64)
    if len(clip) <= CLIP_SAMPLES:
        return 0
    energy = np.concatenate([[0.0], np.cumsum(np.square(clip))])
    best, best_energy = 0, -1.0
    for start in range(0, len(clip) - CLIP_SAMPLES + 1, SECOND_STEP):
        total = energy[start + CLIP_SAMPLES] - energy[start]
        if total > best_energy:
            best, best_energy = start, total
    return best


def loudest_second(samples):
    """The samples of the loudest second (the whole clip when it is not longer)."""
    clip = np.asarray(samples, dtype=np.float32)
    start = loudest_second_start(clip)
    return clip[start:start + CLIP_SAMPLES]


def _js_round(value):
    # JavaScript's Math.round: halves go up.
    return math.floor(value + 0.5)


def answer(outputs):
    """The class the app names for the engine's outputs: negative outputs count as 0, each class gets its
    rounded percentage of the sum, the first class with the highest percentage wins. None when nothing is
    positive."""
    kept = [value if value > 0 else 0.0 for value in (float(v) for v in outputs)]
    total = 0.0
    for value in kept:
        total += value
    if not (total > 0 and math.isfinite(total)):
        return None
    return argmax([_js_round(value / total * 100) for value in kept])


def load_trained_engine(model_folder):
    """(class names, engine handle) of the trained model in `model_folder` (model_info.json, qnet_model.nnw)."""
    from pyqnet import pyqnet
    from utils.model_files import QNET_MODEL, read_json

    class_names = read_json(os.path.join(model_folder, "model_info.json"))["classes"]
    handle = pyqnet.qnet()
    pyqnet.load(handle, os.path.join(model_folder, QNET_MODEL))
    return class_names, handle


def clip_answer(samples, outputs_of):
    """The app's answer for the samples it classifies: None when nothing is heard, else the answer for
    `outputs_of(samples)` (the engine's outputs)."""
    return answer(outputs_of(samples)) if heard(samples) else None


def answer_names(answers, class_names, nothing):
    """The names the app shows for `answers`: the class's, or `nothing`."""
    return [nothing if got is None else class_names[got] for got in answers]


def report_test_accuracy(answers, labels, class_names, files=None, nothing_name="nothing heard"):
    """Prints how many clips the app would name right and the confusion of the classes; returns the accuracy.

    `answers` holds a class index or None (nothing heard, which counts as wrong) for every clip. With the clips'
    `files` the answer for each goes to TEST_RESULTS, None named by `nothing_name` (the app's words for it).
    """
    from utils.log_utils import say

    if not labels:
        raise ValueError("no test clips")
    right = sum(1 for got, label in zip(answers, labels) if got == label)
    say("Recognized %d of %d clips from the test set" % (right, len(labels)))
    nothing = sum(1 for got in answers if got is None)
    if nothing:
        say("Nothing heard in %d of them" % nothing)
    print(format_confusion(confusion_matrix(answers, labels, len(class_names)), class_names))
    accuracy = right / len(labels)
    say("Test accuracy: %s" % accuracy)
    if files is not None:
        write_test_results(class_names, labels, answers, files, nothing_name)
    return accuracy


def confusion_matrix(answers, labels, size):
    """Rows: the clips' classes; columns: the answers, the last one "nothing heard"."""
    matrix = [[0] * (size + 1) for _ in range(size)]
    for got, label in zip(answers, labels):
        matrix[label][size if got is None else got] += 1
    return matrix


def format_confusion(matrix, class_names):
    """The matrix as lines of text, headed by the class names and "nothing"."""
    heads = list(class_names) + ["nothing"]
    width = max(len(name) for name in heads) + 1
    lines = [" " * width + "".join(name.rjust(width) for name in heads)]
    for name, row in zip(class_names, matrix):
        lines.append(name.rjust(width) + "".join(str(count).rjust(width) for count in row))
    return "\n".join(lines)
