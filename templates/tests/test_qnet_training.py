"""The engine training of every template (utils/qnet_training.py): features on the grid of the engine's browser
export, rounded exactly as the apps round them, so that the browser meets the intervals the engine learnt.

The training test needs the built engine staged into a template (any build of the repository does that).
"""
import glob
import json
import math
import os
import random
import shutil
import subprocess
import sys

import numpy
import pytest

from conftest import TEMPLATES
from utils.dataset_utils import write_feature_table
from utils.eval_utils import TEST_RESULTS
from utils.qnet_training import TEST_TABLE, check_on_test_table, compute_engine, on_engine_grid, train_engine

ENGINE_JS = os.path.join(TEMPLATES, "common", "image-app", "engine.js")
NODE = shutil.which("node")


def node(script, tmp_path):
    """Runs an ES module script in Node and returns what it prints as JSON."""
    path = tmp_path / "script.mjs"
    path.write_text(script)
    result = subprocess.run([NODE, str(path)], capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def engine_module_url():
    return "file://" + ENGINE_JS


@pytest.mark.parametrize("value, expected", [
    (0.12345678, 0.1235),
    (-0.12345678, -0.1235),
    (0.00005, 0.0001),
    (-0.00005, 0.0),
    (0.99995, 1.0),
    (2.5e-5, 0.0),
    (float("nan"), float("nan")),
])
def test_values_go_on_the_four_decimal_grid_with_halves_up_and_no_negative_zero(value, expected):
    [rounded] = on_engine_grid([value])
    if math.isnan(expected):
        assert math.isnan(rounded)
    else:
        assert rounded == expected and math.copysign(1.0, rounded) == math.copysign(1.0, expected)


@pytest.mark.skipif(NODE is None, reason="needs Node.js")
def test_the_grid_is_the_apps_to_the_last_bit(tmp_path):
    rng = random.Random(5)
    # Halves and near-halves of the grid, where a rounding rule shows, and plain features of every scale.
    values = [k / 20000 + d for k in range(-40, 41) for d in (0.0, 1e-12, -1e-12)]
    values += [rng.uniform(-1, 1) * 10 ** rng.randint(-6, 4) for _ in range(3000)]
    values += [float(v) for v in (0.1 + 0.2, 1 / 3, 2 / 3, 123456.78905, -0.49995, 0.00015)]
    (tmp_path / "values.json").write_text(json.dumps(values))
    in_app = node("""
import { readFileSync } from 'node:fs';
import { onEngineGrid } from '%s';
const values = JSON.parse(readFileSync(new URL('./values.json', import.meta.url)));
console.log(JSON.stringify(onEngineGrid(values)));
""" % engine_module_url(), tmp_path)
    assert on_engine_grid(values) == in_app


def staged_pyqnet_folder():
    for folder in sorted(glob.glob(os.path.join(TEMPLATES, "*", "pyqnet"))):
        return os.path.dirname(folder)
    pytest.fail("no template holds the engine: build the repository first (cmake --build)")


@pytest.fixture
def engine_project(tmp_path, monkeypatch):
    """The engine importable as the scripts import it, and a project folder as the current folder."""
    template = staged_pyqnet_folder()
    if template not in sys.path:
        monkeypatch.syspath_prepend(template)
    monkeypatch.chdir(tmp_path)
    return tmp_path


@pytest.mark.skipif(NODE is None, reason="needs Node.js")
def test_the_browser_export_classifies_every_training_pattern_as_the_engine_learnt_it(engine_project, capsys):
    from pyqnet import pyqnet

    # Two classes whose features lie closer together than the export's four
    # decimals: 0.30002 against 0.30008, 0.70004 against 0.70011. Learnt
    # unrounded, the engine would keep them apart by bounds between them that
    # four decimals cannot keep.
    rows = []
    for _ in range(6):
        rows.append(([0.30002, 0.70004, 0.5], [100.0, 0.0]))
        rows.append(([0.30008, 0.70011, 0.5], [0.0, 100.0]))
    xs, ys = [x for x, _ in rows], [y for _, y in rows]
    # The network features come as NumPy arrays.
    handle = train_engine(numpy.asarray(xs), ys, 2, 30, os.path.join("log", "qnet.csv"))

    printed = capsys.readouterr().out
    assert "Inputs count: 3" in printed
    assert "> training the engine: 12 patterns of 3 features, 30 epochs" in printed
    assert "> Training Q-Net Patterns=12 Epoch=30" in printed
    assert os.path.exists(os.path.join("log", "qnet1.csv"))

    pyqnet.source(handle, "qnet_model.js")
    shutil.copy("qnet_model.js", "qnet_model.mjs")
    (engine_project / "rows.json").write_text(json.dumps(xs))
    in_browser = node("""
import { readFileSync } from 'node:fs';
import { evaluateEngine } from '%s';
import { qnet } from './qnet_model.mjs';
const rows = JSON.parse(readFileSync(new URL('./rows.json', import.meta.url)));
console.log(JSON.stringify(rows.map((row) => evaluateEngine(qnet, row))));
""" % engine_module_url(), engine_project)
    for x, y, outputs in zip(xs, ys, in_browser):
        learnt = compute_engine(handle, x)
        # The export keeps four decimals of every interval value.
        assert outputs == pytest.approx(learnt, abs=1e-3), x
        assert outputs.index(max(outputs)) == y.index(max(y)), x


def test_no_patterns_stop_the_training_with_a_message(engine_project):
    with pytest.raises(SystemExit, match="No patterns to train the engine on"):
        train_engine([], [], 2, 10)


def test_the_test_table_is_written_and_checked_as_the_apps_evaluate_or_an_old_one_removed(engine_project, capsys):
    xs = [[0.1, 0.9], [0.9, 0.1]] * 4
    ys = [[100.0, 0.0], [0.0, 100.0]] * 4
    handle = train_engine(xs, ys, 2, 20)

    check_on_test_table(handle, 2, lambda path: write_feature_table(path, [[0.10004, 0.9], [0.9, 0.1]], ys[:2]))
    assert "Test accuracy: 1.0" in capsys.readouterr().out
    assert not os.path.exists(TEST_RESULTS), "written without the examples' files"

    # With the files the rows come from, each answer is kept; the second row's target is the other class.
    check_on_test_table(handle, 2, lambda path: write_feature_table(path, [[0.1, 0.9], [0.1, 0.9]], ys[:2]),
                        ["a", "b"], ["images/test/a/1.jpg", "images/test/b/2.jpg"])
    assert "Test accuracy: 0.5" in capsys.readouterr().out
    with open(TEST_RESULTS, encoding="utf-8") as file:
        results = json.load(file)
    assert results["matrix"] == [[1, 0], [1, 0]]
    assert results["wrong"] == [{"file": "images/test/b/2.jpg", "class": "b", "answer": "a"}]

    # No test set this time: the table of the run before must not stand for this model's test.
    check_on_test_table(handle, 2)
    assert not os.path.exists(TEST_TABLE)
