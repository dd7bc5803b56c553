"""Each template ships the model that its build makes now: model/training.log, the console output of the build
that trained the shipped files, ran every step of the template's build script as it stands, and completed.

A changed build script (a step added, split or renamed) without a rebuild of the shipped model leaves a project
created from the template with a model that its own build would not make.
"""
import os
import re

import pytest

from conftest import TEMPLATES

COMPLETED = "Building of the neural network application completed..."
RUN_STEP = re.compile(r'^run_step "([^"]+)"', re.MULTILINE)
LOGGED_STEP = re.compile(r"^step (\d+) of (\d+): (.+)$", re.MULTILINE)


def build_script(template):
    """The template's train_all.sh: its own, or the shared one that shared.list stages in its place."""
    folder = os.path.join(TEMPLATES, template)
    with open(os.path.join(folder, "shared.list"), encoding="utf-8") as listing:
        for line in listing:
            fields = line.split()
            if len(fields) == 2 and fields[0] == "train_all.sh":
                return os.path.join(TEMPLATES, fields[1])
    return os.path.join(folder, "train_all.sh")


def script_steps(text):
    return RUN_STEP.findall(text)


def logged_steps(text):
    """The step titles of a build's console output, in order; ValueError when the numbering is not 1..n of n."""
    found = LOGGED_STEP.findall(text)
    for position, (number, total, _) in enumerate(found, start=1):
        if int(number) != position or int(total) != len(found):
            raise ValueError("step %s of %s is line %d of %d step lines" % (number, total, position, len(found)))
    return [title for _, _, title in found]


def shipped_templates():
    return sorted(name for name in os.listdir(TEMPLATES)
                  if os.path.isfile(os.path.join(TEMPLATES, name, "model", "training.log")))


def read_text(path):
    with open(path, encoding="utf-8", newline="") as file:
        return file.read().replace("\r\n", "\n")


@pytest.mark.parametrize("template", shipped_templates())
def test_the_shipped_model_comes_from_a_complete_build_by_the_current_script(template):
    script = read_text(build_script(template))
    log = read_text(os.path.join(TEMPLATES, template, "model", "training.log"))
    assert script_steps(script), "%s: no run_step in its build script" % template
    assert logged_steps(log) == script_steps(script), (
        "%s: model/training.log comes from a build with other steps; rebuild the shipped model" % template)
    assert log.rstrip().endswith(COMPLETED), "%s: the build that made the shipped model did not complete" % template


def test_every_model_folder_has_its_build_log():
    without = [name for name in os.listdir(TEMPLATES)
               if os.path.isdir(os.path.join(TEMPLATES, name, "model"))
               and not os.path.isfile(os.path.join(TEMPLATES, name, "model", "training.log"))]
    assert without == []


@pytest.mark.parametrize("log, error", [
    ("step 1 of 2: a\nstep 2 of 2: b\n", None),
    # A build stopped after its first step.
    ("step 1 of 2: a\n", "line 1 of 1"),
    # Two builds' output run together.
    ("step 1 of 2: a\nstep 2 of 2: b\nstep 1 of 2: a\nstep 2 of 2: b\n", "line 1 of 4"),
])
def test_step_lines_must_number_one_build(log, error):
    if error is None:
        assert logged_steps(log) == ["a", "b"]
    else:
        with pytest.raises(ValueError, match=error):
            logged_steps(log)
