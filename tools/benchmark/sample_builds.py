"""How long each kind's sample project takes to build, as a new user builds it: `velm new KIND DIR` and
`velm build DIR`, timed from the outside, with the time of every step the build reports.

Run after the README's set-up, with `velm` on the PATH (or `--velm PATH`):

    python3 tools/benchmark/sample_builds.py [--kinds visagor,vocatrix,...]

Timings on a shared machine are noisy: the load average is printed before every build.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

STEP_TITLE = re.compile(r"\] step (\d+) of \d+: (.*)$")
STEP_TIME = re.compile(r"\]\s+step (\d+) took (\d+) s$")
# Lines worth repeating under a build: how its training ended and what its test gave.
SHOWN_LINES = ("epochs (", "Test accuracy", "right (", "accuracy:")


def kinds_of(velm):
    listing = subprocess.run([velm, "kinds"], check=True, capture_output=True, text=True).stdout
    return [line.split("\t", 1)[0] for line in listing.splitlines() if line.strip()]


def build_sample(velm, kind, folder):
    """Returns the build's seconds, [(step title, seconds)] and the lines worth showing."""
    subprocess.run([velm, "new", kind, folder], check=True, stdout=subprocess.DEVNULL)
    start = time.monotonic()
    build = subprocess.run([velm, "build", folder], capture_output=True, text=True)
    seconds = time.monotonic() - start
    if build.returncode != 0:
        raise RuntimeError("velm build of a new %s project failed:\n%s" % (kind, build.stdout[-3000:] + build.stderr))
    titles, steps, shown = {}, [], []
    for line in build.stdout.splitlines():
        title, took = STEP_TITLE.search(line), STEP_TIME.search(line)
        if title:
            titles[title[1]] = title[2]
        elif took:
            steps.append((titles.get(took[1], "step " + took[1]), int(took[2])))
        elif any(mark in line for mark in SHOWN_LINES):
            shown.append(line.split("] ", 1)[-1].strip())
    return seconds, steps, shown


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--velm", default=shutil.which("velm") or "velm")
    parser.add_argument("--kinds", default=None, help="comma-separated kinds (all that velm knows by default)")
    arguments = parser.parse_args()
    kinds = arguments.kinds.split(",") if arguments.kinds else kinds_of(arguments.velm)
    work = tempfile.mkdtemp(prefix="sample-builds-")
    summary = []
    try:
        for kind in kinds:
            load = os.getloadavg()[0]
            seconds, steps, shown = build_sample(arguments.velm, kind, os.path.join(work, kind))
            print("\n%s: %.0f s (load average %.1f at its start)" % (kind, seconds, load))
            for title, step_seconds in steps:
                print("  %-60s %4d s" % (title, step_seconds))
            for line in shown:
                print("  | " + line)
            sys.stdout.flush()
            summary.append("%-10s %6.0f s   load %.1f" % (kind, seconds, load))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("\nkind       sample build")
    print("\n".join(summary))


if __name__ == "__main__":
    main()
