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
from utils.dataset_utils import get_classes, one_hot_targets, read_feature_table, write_feature_table  # noqa: E402
from utils.eval_utils import argmax, generate_qnet_training_history, test_multioutput_qnet_model_with_csv  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine, write_json  # noqa: E402
from utils.qnet_training import compute_engine, train_engine  # noqa: E402
from utils.spectrogram_utils import read_wav, sound_files, spectrum  # noqa: E402

MODEL_INFO = "model_info.json"
RAW_TABLE = "raw_data.csv"
TRAINING_TABLE = "training_data.csv"
TEST_TABLE = "test_data.csv"
# The engine writes one table per epoch beside this name (log/qnet1.csv, ...).
QNET_LOG = os.path.join("log", "qnet.csv")
QNET_REPORT = "Q-Net (Speaker classification)"


def spectrum_table(path, files, classes_num):
    """Writes the first second's spectrum of every file with its 100-coded targets; returns the patterns."""
    xs = [[float(value) for value in spectrum(read_wav(file))] for file, _ in files]
    ys = [one_hot_targets(label, classes_num) for _, label in files]
    write_feature_table(path, xs, ys)
    print("Save %s" % path)
    return xs, ys


def write_report(handle, ys, class_names):
    from utils.report_utils import create_qnet_report

    datasets = []
    for name, table in (("Train data", TRAINING_TABLE), ("Test data", TEST_TABLE)):
        if os.path.exists(table):
            xs, table_ys = read_feature_table(table, len(class_names))
            datasets.append((name, [argmax(y) for y in table_ys], [argmax(compute_engine(handle, x)) for x in xs]))
    history = generate_qnet_training_history(QNET_LOG, ys)
    print("Save %s" % create_qnet_report(QNET_REPORT, history, datasets, class_names))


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
    if test_files:
        spectrum_table(TEST_TABLE, test_files, classes_num)
        test_multioutput_qnet_model_with_csv(lambda x: compute_engine(handle, x), TEST_TABLE, classes_num)
    elif os.path.exists(TEST_TABLE):
        # A table of an earlier run must not pass for this model's test.
        os.remove(TEST_TABLE)
    if config.with_qnet_report:
        write_report(handle, ys, class_names)


if __name__ == "__main__":
    main()
