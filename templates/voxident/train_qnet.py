"""Train the engine on the frequency spectrum of every speaker's recordings.

Run from the project folder: python train_qnet.py
"""
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True

import config  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import get_classes, one_hot_targets, write_feature_table  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine, write_json  # noqa: E402
from utils.qnet_training import (  # noqa: E402
    QNET_LOG,
    TRAINING_TABLE,
    check_on_test_table,
    train_engine,
    write_engine_report,
)
from utils.spectrogram_utils import read_wav, sound_files, spectrum  # noqa: E402

MODEL_INFO = "model_info.json"
RAW_TABLE = "raw_data.csv"
QNET_REPORT = "Q-Net (Speaker classification)"


def spectrum_table(path, files, classes_num):
    """Writes the first second's spectrum of every file with its 100-coded targets; returns the patterns."""
    xs = [[float(value) for value in spectrum(read_wav(file))] for file, _ in files]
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
    say("computing the spectra of %d recordings of %d speakers" % (len(files), classes_num))
    xs, ys = spectrum_table(RAW_TABLE, files, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, QNET_LOG if config.with_qnet_report else None)

    write_json(MODEL_INFO, {"id": str(int(time.time() * 1000)), "type": "qnet", "classes": class_names})
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))
    # The JSON converter loads the export as a CommonJS module.
    save_engine(pyqnet, handle, config.model_path, commonjs=True)
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    test_files = sound_files(config.test_path, class_names) if os.path.isdir(config.test_path) else []
    write_test_table = (lambda path: spectrum_table(path, test_files, classes_num)) if test_files else None
    check_on_test_table(handle, classes_num, write_test_table)
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, class_names, ys)


if __name__ == "__main__":
    main()
