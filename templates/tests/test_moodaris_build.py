"""The emotion template built from scratch on its own sample pictures (slow: runs the face mesh detector on
every picture and its mirror image, then trains the engine).

Needs a build of the repository (it stages the shared files and the engine into templates/moodaris) and the
repository's Node packages. Run with --run-slow; prints the training accuracy and the build's time.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import time

import pytest

from conftest import TEMPLATES

REPOSITORY = os.path.dirname(TEMPLATES)
TEMPLATE = os.path.join(TEMPLATES, "moodaris")
OUTPUTS = ["model", "log", "report", "facemesh_predictions.json", "training_data.csv", "model_info.json"]


@pytest.mark.slow
def test_emotion_template_builds_from_its_sample_pictures(tmp_path):
    for staged in ("pyqnet", os.path.join("utils", "fs.js"), os.path.join("lib", "facemesh", "facemesh.bin")):
        if not os.path.exists(os.path.join(TEMPLATE, staged)):
            pytest.fail("%s is missing in the template: build the repository first (cmake --build)" % staged)
    project = tmp_path / "emotions"
    shutil.copytree(TEMPLATE, project, ignore=shutil.ignore_patterns("tests", "__pycache__", *OUTPUTS))

    env = dict(os.environ, VELM_PYTHON=sys.executable, NODE_PATH=os.path.join(REPOSITORY, "node_modules"))
    started = time.monotonic()
    result = subprocess.run(["sh", "./train_all.sh"], cwd=str(project), env=env, capture_output=True, text=True,
                            timeout=1800)
    seconds = time.monotonic() - started
    assert result.returncode == 0, result.stdout[-3000:] + result.stderr[-3000:]
    assert result.stdout.rstrip().endswith("Building of the neural network application completed...")

    accuracy = re.search(r"^  Training accuracy: ([0-9.]+)$", result.stdout, re.MULTILINE)
    assert accuracy, "the engine's training accuracy is not printed"
    print("emotion template: training accuracy %s, full build %.0f s" % (accuracy.group(1), seconds))
    assert float(accuracy.group(1)) >= 0.9

    model = project / "model"
    classes = sorted(entry.name for entry in (project / "images" / "train").iterdir() if entry.is_dir())
    info = json.loads((model / "model_info.json").read_text(encoding="utf-8"))
    assert info["type"] == "facemesh-with-qnet"
    assert info["classes"] == {name: index for index, name in enumerate(classes)}
    export = (model / "qnet_model.js").read_text()
    assert "NVARS: 326," in export and "NCLASS: %d," % len(classes) in export
    assert (model / "qnet_model.nnw").stat().st_size > 0
    assert not (project / "model_info.json").exists()
