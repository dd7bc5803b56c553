"""The hand and body pose templates built from scratch on their own sample pictures (slow: runs the detectors).

Needs a build of the repository (it stages the shared files, the libraries,
the detector weights and the engine into templates/palmetry and
templates/figurant) and the repository's Node packages. With
POSE_BUILD_KEEP=<folder> the built projects are left in that folder (the
shipped models and their training.log come from such a run).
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
KINDS = {
    "palmetry": {"features": 40, "type": "handpose-with-qnet", "predictions": "handpose_predictions.json"},
    "figurant": {"features": 24, "type": "humanpose-with-qnet", "predictions": "humanpose_predictions.json"},
}


@pytest.mark.slow
@pytest.mark.parametrize("name", sorted(KINDS))
def test_pose_template_builds_from_its_sample_pictures(tmp_path, name):
    template = os.path.join(TEMPLATES, name)
    if not os.path.isdir(os.path.join(template, "pyqnet")) or not os.path.isdir(os.path.join(template, "lib", "models")):
        pytest.fail("%s is not staged: build the repository first (cmake --build)" % template)
    keep = os.environ.get("POSE_BUILD_KEEP")
    project = os.path.join(keep, name) if keep else str(tmp_path / name)
    shutil.rmtree(project, ignore_errors=True)
    shutil.copytree(template, project, ignore=shutil.ignore_patterns(
        "model", "log", "tests", "training_data.csv", "*_predictions.json", "__pycache__"))

    env = dict(os.environ, VELM_PYTHON=sys.executable, NODE_PATH=os.path.join(REPOSITORY, "node_modules"))
    started = time.monotonic()
    result = subprocess.run(["sh", "./train_all.sh"], cwd=project, env=env, capture_output=True, text=True, timeout=900)
    seconds = time.monotonic() - started
    assert result.returncode == 0, result.stdout[-3000:] + result.stderr[-3000:]
    assert result.stdout.rstrip().endswith("Building of the neural network application completed...")
    with open(os.path.join(project, "console.log"), "w") as log:
        log.write(result.stdout)

    accuracy = re.search(r"^  Training accuracy: ([0-9.]+)$", result.stdout, re.MULTILINE)
    assert accuracy, "the training accuracy is not printed"
    print("%s: full build %.0f s, training accuracy %s" % (name, seconds, accuracy.group(1)))
    assert float(accuracy.group(1)) >= 0.9

    kind = KINDS[name]
    model = os.path.join(project, "model")
    for file in ("qnet_model.nnw", "qnet_model.js", "model_info.json"):
        assert os.path.getsize(os.path.join(model, file)) > 0, file
    classes = sorted(entry.name for entry in os.scandir(os.path.join(project, "images", "train")) if entry.is_dir())
    with open(os.path.join(model, "model_info.json"), encoding="utf-8") as file:
        info = json.load(file)
    assert info["type"] == kind["type"]
    assert info["classes"] == {label: index for index, label in enumerate(classes)}
    with open(os.path.join(model, "qnet_model.js")) as file:
        export = file.read()
    assert "NVARS: %d," % kind["features"] in export and "NCLASS: 1," in export
    with open(os.path.join(project, kind["predictions"])) as file:
        assert len(json.load(file)) == len(classes)
