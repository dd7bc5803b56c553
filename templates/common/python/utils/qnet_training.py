"""Engine training of every template: the model settings, the patterns on the engine's grid, the training line.

The engine's browser export writes its interval bounds with four decimals,
each rounded down onto that grid: of the values on the grid it holds exactly
those that the engine's bound holds, while a value with more digits can fall
into the neighbouring interval, and two values closer than 1e-4 can share
one. Features rounded to that grid before training, and by the apps before
evaluation (onEngineGrid in image-app/engine.js, the same rounding), meet
the same intervals on both sides.
"""
import math
import os
import sys

from utils.dataset_utils import read_feature_table
from utils.eval_utils import (
    argmax,
    clear_epoch_log_tables,
    generate_qnet_training_history,
    test_multioutput_qnet_model_with_csv,
    write_test_results,
)
from utils.log_utils import say

ENGINE_GRID = 10000
# The engine's training patterns as it saves them, and the test patterns.
TRAINING_TABLE = "training_data.csv"
TEST_TABLE = "test_data.csv"
# With the training report on, the engine writes one table of outputs per
# epoch beside this name (log/qnet1.csv, ...); the folder is shared with the
# host's build log.
QNET_LOG = os.path.join("log", "qnet.csv")


def _on_grid(value):
    value = float(value)
    scaled = value * ENGINE_GRID
    if not math.isfinite(scaled):
        # Left for the engine, which refuses a value that is not a number.
        return value
    # JavaScript's Math.round: halves go up, also below zero; the result is
    # never -0. The fraction of a double is exact, so this never misses a half.
    whole = math.floor(scaled)
    if scaled - whole >= 0.5:
        whole += 1
    return whole / ENGINE_GRID


def on_engine_grid(values):
    """The values rounded to four decimals exactly as the apps round them (onEngineGrid)."""
    return [_on_grid(value) for value in values]


def compute_engine(handle, inputs):
    """The engine's outputs for `inputs` as the apps evaluate them: on the grid."""
    from pyqnet import pyqnet

    return pyqnet.compute(handle, on_engine_grid(inputs))


def table_outputs(path, made_by):
    """How many `out` columns the header of the feature table at `path` names; stops the script with the file's
    name when there is no table, saying which step (`made_by`) writes it."""
    if not os.path.exists(path):
        sys.exit("%s: no such file: run %s first" % (path, made_by))
    with open(path, encoding="utf-8", newline="") as table:
        header = table.readline().strip()
    if not header:
        sys.exit("%s:1: no header line: run %s first" % (path, made_by))
    return sum(1 for name in header.split(",") if name.startswith("out"))


def read_engine_table(path, outputs_count):
    """The patterns (inputs, targets) of a feature table; stops the script with the file and line of a fault."""
    try:
        return read_feature_table(path, outputs_count)
    except (OSError, ValueError) as error:
        sys.exit(str(error))


def train_engine(xs, ys, outputs, epochs, log_path=None, subject=None, intervals=None):
    """Creates the engine model, adds every pattern on the grid and trains it; returns the pyqnet handle.

    With `log_path` (such as log/qnet.csv) the engine writes one table of
    outputs per epoch beside it, for the training report; older tables go
    first. A `subject` (one of several engines a script trains) heads the
    training line, which is then the only line the console shows of it. The
    engine grows each input's intervals from the training values; with
    `intervals` every input starts with that many equal intervals of 0 to 1
    instead and keeps them, less those that catch no training value.
    """
    from pyqnet import pyqnet

    if len(xs) == 0:
        sys.exit("No patterns to train the engine on.")
    inputs_count = len(xs[0])
    print("Inputs count: %s" % inputs_count)
    handle = pyqnet.new(layers=2, inputs=inputs_count, patterns=len(xs), epoch=epochs, outputs=outputs,
                        intervals=intervals or 0, autointervals=True)
    if handle < 0:
        sys.exit("Q-Net model not created (%s)." % handle)
    print("Start training Q-Net.")
    for x, y in zip(xs, ys):
        pyqnet.addxy(handle, on_engine_grid(x), [float(v) for v in y])
    print(pyqnet.info(handle))
    plan = "training the engine: %d patterns of %d features, %d epochs" % (len(xs), inputs_count, epochs)
    if subject is None:
        say(plan)
    else:
        print(plan)
    if log_path:
        clear_epoch_log_tables(log_path)
        trained = pyqnet.train(handle, log_path)
    else:
        trained = pyqnet.train(handle)
    say(trained if subject is None else "%s: %s" % (subject, trained))
    return handle


def check_on_test_table(handle, outputs, write_table=None, class_names=None, files=None):
    """Writes the test patterns with `write_table(TEST_TABLE)` and checks the engine on them as the apps evaluate
    it; without a test set (no `write_table`) removes the table of an earlier run, which must not pass for this
    model's test. With the `class_names` and the example `files` the table's rows come from (in its order), the
    answer for each goes to TEST_RESULTS."""
    if write_table is None:
        if os.path.exists(TEST_TABLE):
            os.remove(TEST_TABLE)
        return
    write_table(TEST_TABLE)
    answers = []

    def predict(inputs):
        result = compute_engine(handle, inputs)
        answers.append(argmax(result))
        return result

    test_multioutput_qnet_model_with_csv(predict, TEST_TABLE, outputs)
    if files is not None:
        _, ys = read_feature_table(TEST_TABLE, outputs)
        write_test_results(class_names, [argmax(y) for y in ys], answers, files)


def write_engine_report(title, handle, class_names, ys, tables=(("Train data", TRAINING_TABLE),
                                                                 ("Test data", TEST_TABLE))):
    """The engine's training report `report/<title>.pdf`: its history from the epoch tables of QNET_LOG (`ys` are
    the training targets) and a confusion matrix for each (name, feature table) of `tables` that exists."""
    from utils.report_utils import create_qnet_report

    datasets = []
    for name, table in tables:
        if os.path.exists(table):
            xs, table_ys = read_feature_table(table, len(class_names))
            datasets.append((name, [argmax(y) for y in table_ys], [argmax(compute_engine(handle, x)) for x in xs]))
    history = generate_qnet_training_history(QNET_LOG, ys)
    print("Save %s" % create_qnet_report(title, history, datasets, class_names))
