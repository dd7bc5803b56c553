"""The pose templates' engine training (common/pose/train_qnet.py) on a small feature table in a scratch project.

Needs the built engine staged into templates/palmetry/pyqnet (any build of the repository does that).
"""
import json
import os
import random
import shutil
import subprocess
import sys

import pytest

from conftest import COMMON_PYTHON, TEMPLATES

TEMPLATE = os.path.join(TEMPLATES, "palmetry")
TRAIN_QNET = os.path.join(TEMPLATES, "common", "pose", "train_qnet.py")
CLASS_MAP = {"id": "123", "name": "default", "type": "handpose-with-qnet", "classes": {"fist": 0, "open": 1, "point": 2}}


def write_table(path, rows_per_class, features, classes):
    """Separable classes with the class index as the one target: every feature of class c lies near c / classes."""
    rng = random.Random(11)
    lines = [",".join(["in%d" % (i + 1) for i in range(features)] + ["out1"])]
    rows = []
    for c in range(classes):
        for _ in range(rows_per_class):
            rows.append([repr(round(c / classes + rng.uniform(0, 0.2), 6)) for _ in range(features)] + [str(c)])
    rng.shuffle(rows)
    lines += [",".join(row) for row in rows]
    path.write_text("\n".join(lines))


@pytest.fixture
def project(tmp_path):
    engine = os.path.join(TEMPLATE, "pyqnet")
    if not os.path.isdir(engine):
        pytest.fail("%s is missing: build the repository first (cmake --build)" % engine)
    folder = tmp_path / "hands"
    folder.mkdir()
    shutil.copy(TRAIN_QNET, folder / "train_qnet.py")
    shutil.copy(os.path.join(TEMPLATE, "config.py"), folder / "config.py")
    shutil.copytree(engine, folder / "pyqnet")
    shutil.copytree(os.path.join(COMMON_PYTHON, "utils"), folder / "utils")
    for label in CLASS_MAP["classes"]:
        (folder / "images" / "train" / label).mkdir(parents=True)
    (folder / "model_info.json").write_text(json.dumps(CLASS_MAP))
    # The build's own log lives here and must outlive the training.
    (folder / "log").mkdir()
    (folder / "log" / "build_output.log").write_text("earlier steps\n")
    return folder


def train(folder):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    return subprocess.run([sys.executable, "train_qnet.py"], cwd=str(folder), env=env,
                          capture_output=True, text=True, timeout=600)


def test_trains_one_output_writes_the_model_files_and_moves_the_class_map(project):
    write_table(project / "training_data.csv", 10, 8, 3)
    result = train(project)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "Inputs count: 8" in result.stdout
    assert "> Training accuracy: 1.0" in result.stdout
    model = project / "model"
    assert (model / "qnet_model.nnw").stat().st_size > 0
    export = (model / "qnet_model.js").read_text()
    assert "NVARS: 8," in export and "NCLASS: 1," in export
    assert json.loads((model / "model_info.json").read_text()) == CLASS_MAP
    assert not any((project / name).exists() for name in ("model_info.json", "qnet_model.nnw", "qnet_model.js"))
    assert (project / "log" / "build_output.log").read_text() == "earlier steps\n"

    # A second run without a new class map still trains, and says what it missed.
    result = train(project)
    assert result.returncode == 0, result.stderr
    assert "File model_info.json not created." in result.stdout
    assert (model / "model_info.json").exists()


@pytest.mark.parametrize("table, message", [
    (None, "training_data.csv: no such file: run generate_dataset.js first"),
    ("", "training_data.csv:1: no header line"),
    ("in1,in2,out1\n0.5,abc,1", "training_data.csv:2"),
])
def test_a_missing_or_broken_table_stops_with_its_name_and_writes_no_model(project, table, message):
    if table is not None:
        (project / "training_data.csv").write_text(table)
    result = train(project)
    assert result.returncode != 0
    assert message in result.stdout + result.stderr
    assert not (project / "model").exists()
