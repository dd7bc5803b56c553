"""How a template's build scales with its data: the sample data enlarged by slightly changed copies (1x, 5x, 20x),
built from scratch, then built again after ten new examples, with the time and peak memory of every step.

Run from the repository after a build of it (the templates staged), with its Python environment:

    .venv/bin/python tools/benchmark/scale_build.py [--kinds face,hand,speech] [--factors 1,5,20]

`--max-epochs N` caps the project's keras_epochs (config.py), for a large factor whose full training would take
longer than the measurement may: an epoch's time grows with the examples, the number of epochs does not.

Timings on a shared machine are noisy: compare the ratios between rows rather than the seconds themselves.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import psutil

from enlarge import enlarge

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TEMPLATES = os.path.join(REPOSITORY, "templates")
KINDS = {
    "face": ("visagor", "images/train", "pictures"),
    "hand": ("palmetry", "images/train", "pictures"),
    "body": ("figurant", "images/train", "pictures"),
    "speech": ("vocatrix", "data/train", "clips"),
}
# What a build leaves in a template folder, left out of a fresh project.
BUILD_LEFTOVERS = ("images_cropped", "cache", "log", "report", "node_modules", "__pycache__")
SAMPLE_EVERY = 0.2
# Console lines shown under a build's steps, with the seconds into their step at which they came: how the
# training ended, how much the detection cache spared, and where a training step's parts begin.
SHOWN_LINES = ("epochs (", "known from an earlier build", "Test accuracy", "computing the", "training the")
NEW_EXAMPLES = 10


def fresh_project(templates, template, folder):
    shutil.copytree(os.path.join(templates, template), folder, symlinks=True,
                    ignore=shutil.ignore_patterns(*BUILD_LEFTOVERS, "*_predictions.json"))


def cap_epochs(project, most):
    """Lowers keras_epochs in the project's config.py to `most`, keeping the file's line ends."""
    path = os.path.join(project, "config.py")
    with open(path, "rb") as file:
        text = file.read()
    capped, count = re.subn(rb"^keras_epochs = (\d+)", lambda match: b"keras_epochs = %d" % min(int(match[1]), most),
                            text, flags=re.M)
    if count != 1:
        raise ValueError("%s: no single keras_epochs setting to cap" % path)
    with open(path, "wb") as file:
        file.write(capped)


def tree_memory(process):
    """Resident memory of a process and all its children, in bytes."""
    try:
        members = [process] + process.children(recursive=True)
    except psutil.Error:  # a child ended while the tree was listed
        return 0
    total = 0
    for member in members:
        try:
            total += member.memory_info().rss
        except psutil.Error:
            pass
    return total


def run_build(project):
    """Runs train_all.sh; returns [(step title, seconds, peak bytes)] and the console lines, each as
    (seconds into its step, text)."""
    env = dict(os.environ, VELM_PYTHON=sys.executable, NODE_PATH=os.path.join(REPOSITORY, "node_modules"))
    build = subprocess.Popen(["sh", "./train_all.sh"], cwd=project, env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
    watched = psutil.Process(build.pid)
    steps, lines = [], []
    current = {"title": "starting", "start": time.monotonic(), "peak": 0}

    def sample():
        while build.poll() is None:
            current["peak"] = max(current["peak"], tree_memory(watched))
            time.sleep(SAMPLE_EVERY)

    sampler = threading.Thread(target=sample, daemon=True)
    sampler.start()
    for line in build.stdout:
        line = line.rstrip("\n")
        lines.append((time.monotonic() - current["start"], line))
        if line.startswith("step ") and " of " in line and ": " in line:
            now = time.monotonic()
            if current["title"] != "starting":
                steps.append((current["title"], now - current["start"], current["peak"]))
            current.update(title=line.split(": ", 1)[1], start=now, peak=0)
    build.wait()
    sampler.join()
    steps.append((current["title"], time.monotonic() - current["start"], current["peak"]))
    if build.returncode != 0:
        raise RuntimeError("the build of %s failed:\n%s" % (project, "\n".join(line for _, line in lines[-30:])))
    return steps, lines


def report(kind, factor, examples, unit, what, steps, lines):
    """Prints a build's steps; returns its line of the closing summary."""
    total = sum(seconds for _, seconds, _ in steps)
    peak = max(peak for _, _, peak in steps) / 2**20
    print("\n%s, %dx (%d %s), %s: %.0f s, %.3f s per example, peak %.0f MB" % (
        kind, factor, examples, unit, what, total, total / examples, peak))
    for title, seconds, step_peak in steps:
        print("  %-58s %7.1f s %6.1f ms/example %7.0f MB" % (title, seconds, 1000 * seconds / examples,
                                                             step_peak / 2**20))
    for seconds, line in lines:
        if any(mark in line for mark in SHOWN_LINES):
            print("  | %6.1f s %s" % (seconds, line.strip()))
    sys.stdout.flush()
    return "%-7s %6d %-8s %-22s %7.0f s %8.1f ms %7.0f MB" % (kind, examples, unit, what, total,
                                                               1000 * total / examples, peak)


def add_examples(folder, count):
    """Copies `count` examples of the first class under new names, changed (a rebuild's new data)."""
    label = sorted(entry for entry in os.listdir(folder) if os.path.isdir(os.path.join(folder, entry)))[0]
    source = os.path.join(folder, label)
    originals = sorted(name for name in os.listdir(source) if "_copy" not in name)[:count]
    staging = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(staging, label))
        for name in originals:
            shutil.copy(os.path.join(source, name), os.path.join(staging, label, "new_" + name))
        enlarge(staging, 2)
        for name in os.listdir(os.path.join(staging, label)):
            if "_copy" in name:
                shutil.copy(os.path.join(staging, label, name), os.path.join(source, name))
    finally:
        shutil.rmtree(staging)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--kinds", default="face,hand,speech")
    parser.add_argument("--factors", default="1,5,20")
    parser.add_argument("--work", default=None, help="folder for the projects (a temporary one by default)")
    parser.add_argument("--no-rebuild", action="store_true", help="skip the rebuild after new examples")
    parser.add_argument("--templates", default=TEMPLATES, help="a folder of staged templates (the repository's own by default)")
    parser.add_argument("--max-epochs", type=int, default=None, help="cap the network's epochs (keras_epochs)")
    arguments = parser.parse_args()
    work = arguments.work or tempfile.mkdtemp(prefix="scale-build-")
    print("projects in %s; %d cores, load average %.1f; timings are noisy on a shared machine, compare ratios"
          % (work, os.cpu_count(), os.getloadavg()[0]))
    summary = []
    for kind in arguments.kinds.split(","):
        template, data, unit = KINDS[kind]
        for factor in (int(text) for text in arguments.factors.split(",")):
            project = os.path.join(work, "%s-%dx" % (kind, factor))
            shutil.rmtree(project, ignore_errors=True)
            fresh_project(arguments.templates, template, project)
            if arguments.max_epochs is not None:
                cap_epochs(project, arguments.max_epochs)
            examples = enlarge(os.path.join(project, data), factor)
            steps, lines = run_build(project)
            summary.append(report(kind, factor, examples, unit, "from scratch", steps, lines))
            if not arguments.no_rebuild:
                add_examples(os.path.join(project, data), NEW_EXAMPLES)
                steps, lines = run_build(project)
                summary.append(report(kind, factor, examples + NEW_EXAMPLES, unit,
                                      "again after %d new" % NEW_EXAMPLES, steps, lines))
    print("\nkind    examples          build                   time  per example    peak")
    print("\n".join(summary))


if __name__ == "__main__":
    main()
