"""Train the engine on the voice profile of every speaker's recordings, then name the speakers of the test
recordings the way the app does.

Run from the project folder: python train_qnet.py
"""
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True

import config  # noqa: E402
from classify_clips import NOTHING_HEARD, speaker_answers  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import get_classes, one_hot_targets, write_feature_table  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine, write_json  # noqa: E402
from utils.qnet_training import QNET_LOG, TEST_TABLE, TRAINING_TABLE, train_engine, write_engine_report  # noqa: E402
from utils.sound_evaluation import report_test_accuracy  # noqa: E402
from utils.spectrogram_utils import read_wav, sound_files, voice_profile  # noqa: E402

MODEL_INFO = "model_info.json"
RAW_TABLE = "raw_data.csv"
QNET_REPORT = "Q-Net (Speaker classification)"
# Every input starts with this many equal intervals of 0 to 1: a voice
# profile value of a new sentence then falls into an interval that training
# values of its neighbourhood shaped, rather than into one grown at the edge
# of a few recordings' values.
PROFILE_INTERVALS = 40


def profile_table(path, files, classes_num):
    """Writes the voice profile of every file with its 100-coded targets; returns the patterns."""
    xs = [[float(value) for value in voice_profile(read_wav(file))] for file, _ in files]
    ys = [one_hot_targets(label, classes_num) for _, label in files]
    write_feature_table(path, xs, ys)
    print("Save %s" % path)
    return xs, ys


def main():
    class_names = get_classes(config.train_path)
    classes_num = len(class_names)
    if classes_num < 2:
        sys.exit("%s: at least two class folders are needed, found %d." % (config.train_path, classes_num))
    shutil.rmtree(config.model_path, ignore_errors=True)
    os.makedirs(config.model_path)

    files = sound_files(config.train_path, class_names)
    say("computing the voice profiles of %d recordings of %d speakers" % (len(files), classes_num))
    xs, ys = profile_table(RAW_TABLE, files, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, QNET_LOG if config.with_qnet_report else None,
                          intervals=PROFILE_INTERVALS)

    write_json(MODEL_INFO, {"id": str(int(time.time() * 1000)), "type": "qnet", "classes": class_names})
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))
    # The JSON converter loads the export as a CommonJS module.
    save_engine(pyqnet, handle, config.model_path, commonjs=True)
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    test_files = sound_files(config.test_path, class_names) if os.path.isdir(config.test_path) else []
    if test_files:
        # The test table feeds the report; the accuracy is the app's, from the recordings themselves.
        profile_table(TEST_TABLE, test_files, classes_num)
        report_test_accuracy(speaker_answers(handle, [file for file, _ in test_files]),
                             [label for _, label in test_files], class_names,
                             [file for file, _ in test_files], NOTHING_HEARD)
    elif os.path.exists(TEST_TABLE):
        # An earlier run's table must not pass for this model's test.
        os.remove(TEST_TABLE)
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, class_names, ys)


if __name__ == "__main__":
    main()
