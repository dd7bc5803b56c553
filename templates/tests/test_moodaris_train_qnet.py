"""The emotion template's engine training (train_qnet.py) on small feature tables in a scratch project.

Needs the built engine staged into templates/moodaris/pyqnet (any build of the repository does that).
"""
import json
import os
import random
import shutil
import subprocess
import sys

import pytest

from conftest import COMMON_PYTHON, TEMPLATES

TEMPLATE = os.path.join(TEMPLATES, "moodaris")
CLASS_MAP = {"id": "1234", "name": "default", "type": "facemesh-with-qnet", "classes": {"happy": 0, "sad": 1}}


def write_table(path, rows_per_class, features, classes):
    """Separable classes: every feature of class c lies near c / classes."""
    rng = random.Random(7)
    lines = [",".join(["in%d" % (i + 1) for i in range(features)] + ["out%d" % (k + 1) for k in range(classes)])]
    for c in range(classes):
        for _ in range(rows_per_class):
            xs = [round(c / classes + rng.uniform(0, 0.2), 6) for _ in range(features)]
            lines.append(",".join([repr(x) for x in xs] + ["100" if k == c else "0" for k in range(classes)]))
    path.write_text("\n".join(lines))


@pytest.fixture
def project(tmp_path):
    engine = os.path.join(TEMPLATE, "pyqnet")
    if not os.path.isdir(engine):
        pytest.fail("%s is missing: build the repository first (cmake --build)" % engine)
    folder = tmp_path / "emotions"
    folder.mkdir()
    for name in ("train_qnet.py", "config.py"):
        shutil.copy(os.path.join(TEMPLATE, name), folder / name)
    shutil.copytree(engine, folder / "pyqnet")
    shutil.copytree(os.path.join(COMMON_PYTHON, "utils"), folder / "utils")
    for label in CLASS_MAP["classes"]:
        (folder / "images" / "train" / label).mkdir(parents=True)
    (folder / "model_info.json").write_text(json.dumps(CLASS_MAP))
    return folder


def train(folder):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    return subprocess.run([sys.executable, "train_qnet.py"], cwd=str(folder), env=env,
                          capture_output=True, text=True, timeout=600)


def test_trains_writes_the_model_files_and_moves_the_class_map(project):
    write_table(project / "training_data.csv", 12, 6, 2)
    result = train(project)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "Inputs count: 6" in result.stdout
    assert "> Training accuracy: 1.0" in result.stdout
    model = project / "model"
    assert (model / "qnet_model.nnw").stat().st_size > 0
    export = (model / "qnet_model.js").read_text()
    assert "NVARS: 6," in export and "NCLASS: 2," in export
    assert json.loads((model / "model_info.json").read_text()) == CLASS_MAP
    assert not (project / "model_info.json").exists()
    assert not (project / "qnet_model.nnw").exists() and not (project / "qnet_model.js").exists()

    # A second run without a new class map keeps training and says so.
    result = train(project)
    assert result.returncode == 0, result.stderr
    assert "File model_info.json not created." in result.stdout
    assert (model / "model_info.json").exists()


def test_report_when_asked(project):
    config = project / "config.py"
    config.write_text(config.read_text().replace("with_qnet_report = False", "with_qnet_report = True"))
    write_table(project / "training_data.csv", 8, 4, 2)
    result = train(project)
    assert result.returncode == 0, result.stdout + result.stderr
    assert (project / "report" / "Q-Net (Emotion classification).pdf").stat().st_size > 0
    assert (project / "log" / "qnet1.csv").exists()


def test_a_table_for_another_class_count_is_refused(project):
    write_table(project / "training_data.csv", 4, 5, 3)
    result = train(project)
    assert result.returncode != 0
    assert "training_data.csv has 3 label columns, but images/train has 2 class folders" in result.stderr
    assert not (project / "model").exists()
    assert (project / "model_info.json").exists()
