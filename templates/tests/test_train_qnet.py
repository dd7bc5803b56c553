"""The engine training of the keypoint templates on small feature tables in a scratch project: the hand and body
pose templates' train_qnet.py (common/pose, one output: the class index) and the emotion template's (one output
per class, 100 at the class).

Needs the built engine staged into the templates (any build of the repository does that).
"""
import json
import os
import random
import shutil
import subprocess
import sys
from dataclasses import dataclass

import pytest

from conftest import COMMON_PYTHON, TEMPLATES


@dataclass
class Kind:
    template: str
    script: str
    class_map: dict
    one_output: bool

    def write_table(self, path, rows_per_class, features, classes=None):
        """Separable classes: every feature of class c lies in the c-th of `classes` equal parts of 0 to 1, away
        from their edges, with more digits than the grid."""
        classes = classes or len(self.class_map["classes"])
        rng = random.Random(11)
        outputs = ["out1"] if self.one_output else ["out%d" % (k + 1) for k in range(classes)]
        lines = [",".join(["in%d" % (i + 1) for i in range(features)] + outputs)]
        rows = []
        for c in range(classes):
            for _ in range(rows_per_class):
                xs = [repr(round((c + rng.uniform(0.1, 0.9)) / classes, 6)) for _ in range(features)]
                labels = [str(c)] if self.one_output else ["100" if k == c else "0" for k in range(classes)]
                rows.append(",".join(xs + labels))
        rng.shuffle(rows)
        path.write_text("\n".join(lines + rows))


HANDS = Kind("palmetry", os.path.join(TEMPLATES, "common", "pose", "train_qnet.py"),
             {"id": "123", "name": "default", "type": "handpose-with-qnet", "classes": {"open": 0, "point": 1}},
             one_output=True)
EMOTIONS = Kind("moodaris", os.path.join(TEMPLATES, "moodaris", "train_qnet.py"),
                {"id": "1234", "name": "default", "type": "facemesh-with-qnet", "classes": {"happy": 0, "sad": 1}},
                one_output=False)


def make_project(kind, folder):
    template = os.path.join(TEMPLATES, kind.template)
    engine = os.path.join(template, "pyqnet")
    if not os.path.isdir(engine):
        pytest.fail("%s is missing: build the repository first (cmake --build)" % engine)
    folder.mkdir()
    shutil.copy(kind.script, folder / "train_qnet.py")
    shutil.copy(os.path.join(template, "config.py"), folder / "config.py")
    shutil.copytree(engine, folder / "pyqnet")
    shutil.copytree(os.path.join(COMMON_PYTHON, "utils"), folder / "utils")
    for label in kind.class_map["classes"]:
        (folder / "images" / "train" / label).mkdir(parents=True)
    (folder / "model_info.json").write_text(json.dumps(kind.class_map))
    # The build's own log lives here and must outlive the training.
    (folder / "log").mkdir()
    (folder / "log" / "build_output.log").write_text("earlier steps\n")
    return folder


@pytest.fixture(params=[HANDS, EMOTIONS], ids=["pose", "emotion"])
def project(request, tmp_path):
    return request.param, make_project(request.param, tmp_path / request.param.template)


def train(folder):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    return subprocess.run([sys.executable, "train_qnet.py"], cwd=str(folder), env=env,
                          capture_output=True, text=True, timeout=600)


def test_trains_writes_the_model_files_and_moves_the_class_map(project):
    kind, folder = project
    kind.write_table(folder / "training_data.csv", 10, 8)
    result = train(folder)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "Inputs count: 8" in result.stdout
    assert "> Training accuracy: 1.0" in result.stdout
    model = folder / "model"
    assert (model / "qnet_model.nnw").stat().st_size > 0
    export = (model / "qnet_model.js").read_text()
    outputs = 1 if kind.one_output else len(kind.class_map["classes"])
    assert "NVARS: 8," in export and "NCLASS: %d," % outputs in export
    assert json.loads((model / "model_info.json").read_text()) == kind.class_map
    assert not any((folder / name).exists() for name in ("model_info.json", "qnet_model.nnw", "qnet_model.js"))
    assert (folder / "log" / "build_output.log").read_text() == "earlier steps\n"

    # A second run without a new class map still trains, and says what it missed.
    result = train(folder)
    assert result.returncode == 0, result.stderr
    assert "File model_info.json not created." in result.stdout
    assert (model / "model_info.json").exists()


@pytest.mark.parametrize("table, message", [
    (None, "training_data.csv: no such file: run generate_dataset.js first"),
    ("", "training_data.csv:1: no header line: run generate_dataset.js first"),
    ("in1,in2,out1\n0.5,abc,1", "training_data.csv:2"),
])
def test_a_missing_or_broken_table_stops_with_its_name_and_writes_no_model(tmp_path, table, message):
    folder = make_project(HANDS, tmp_path / "hands")
    if table is not None:
        (folder / "training_data.csv").write_text(table)
    result = train(folder)
    assert result.returncode != 0
    assert message in result.stderr
    assert "Traceback" not in result.stderr
    assert not (folder / "model").exists()


def test_the_emotion_engine_report_when_asked(tmp_path):
    folder = make_project(EMOTIONS, tmp_path / "emotions")
    config = folder / "config.py"
    config.write_text(config.read_text().replace("with_qnet_report = False", "with_qnet_report = True"))
    EMOTIONS.write_table(folder / "training_data.csv", 8, 4)
    result = train(folder)
    assert result.returncode == 0, result.stdout + result.stderr
    assert (folder / "report" / "Q-Net (Emotion classification).pdf").stat().st_size > 0
    assert (folder / "log" / "qnet1.csv").exists()


def test_an_emotion_table_for_another_class_count_is_refused(tmp_path):
    folder = make_project(EMOTIONS, tmp_path / "emotions")
    EMOTIONS.write_table(folder / "training_data.csv", 4, 5, classes=3)
    result = train(folder)
    assert result.returncode != 0
    assert "training_data.csv has 3 label columns, but images/train has 2 class folders" in result.stderr
    assert not (folder / "model").exists()
    assert (folder / "model_info.json").exists()
