"""The face template's POSIX build script and the shared step runner: which runtimes it picks, step order,
failures, and what the console shows of a build."""
import os
import shutil
import stat
import subprocess

import pytest

from conftest import TEMPLATES

SCRIPT = os.path.join(TEMPLATES, "visagor", "train_all.sh")
STEP_RUNNER = os.path.join(TEMPLATES, "common", "scripts", "utils", "build_steps.sh")
SUCCESS = "Building of the neural network application completed..."
# (runtime, the end of its arguments, the step as a failure names it)
STEPS = [
    ("node", "generate_dataset.js true train", "generate_dataset.js true train"),
    ("node", "generate_dataset.js true test", "generate_dataset.js true test"),
    ("python", "train_keras_with_qnet.py", "train_keras_with_qnet.py"),
    ("node", "utils/offline-revision.js", "utils/offline-revision.js"),
]

# A fake runtime records who ran it, with which arguments and which Keras setting,
# prints what FAKE_OUTPUT holds (a library's chatter and marked lines for the user),
# and fails with the code given in FAIL_ARGS ("<end of its arguments>=<code>").
FAKE_RUNTIME = """#!/bin/sh
echo "$FAKE_ROLE|$0|$*|$TF_USE_LEGACY_KERAS" >> "$CALLS_LOG"
[ -n "$FAKE_OUTPUT" ] && printf "$FAKE_OUTPUT" "$*" "$*" "$*"
case "$*" in *"${FAIL_ARGS%=*}") [ -n "$FAIL_ARGS" ] && exit "${FAIL_ARGS##*=}";; esac
exit 0
"""


def fake_runtime(path, role):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(FAKE_RUNTIME.replace("$FAKE_ROLE", role))
    path.chmod(path.stat().st_mode | stat.S_IXUSR)
    return path


@pytest.fixture
def project(tmp_path):
    """A project three folders deep, so that the runtime folders above it stay inside tmp_path."""
    folder = tmp_path / "x" / "y" / "project"
    folder.mkdir(parents=True)
    shutil.copy(SCRIPT, folder / "train_all.sh")
    (folder / "utils").mkdir()
    shutil.copy(STEP_RUNNER, folder / "utils" / "build_steps.sh")
    return folder


def tools_path(tmp_path):
    """A PATH with only what the script needs besides its runtimes."""
    tools = tmp_path / "tools"
    tools.mkdir(exist_ok=True)
    for tool in ("date", "dirname", "mkdir", "tail"):
        link = tools / tool
        if not link.exists():
            link.symlink_to(shutil.which(tool))
    return str(tools)


def run(project, tmp_path, env_extra=None, path_dirs=()):
    env = {"CALLS_LOG": str(tmp_path / "calls.log"), "PATH": os.pathsep.join(list(path_dirs) + [tools_path(tmp_path)])}
    env.update(env_extra or {})
    result = subprocess.run(["/bin/sh", str(project / "train_all.sh")], cwd=str(tmp_path), env=env,
                            capture_output=True, text=True, timeout=60)
    log = tmp_path / "calls.log"
    calls = [line.split("|") for line in log.read_text().splitlines()] if log.exists() else []
    return result, calls


def assert_steps(calls, steps):
    assert len(calls) == len(steps)
    for (role, _, args, _), (expected_role, args_end, _) in zip(calls, steps):
        assert role == expected_role and args.endswith(args_end)


def named_runtimes(tmp_path):
    return {"VELM_PYTHON": str(fake_runtime(tmp_path / "rt" / "python", "python")),
            "VELM_NODE": str(fake_runtime(tmp_path / "rt" / "node", "node"))}


def test_all_steps_run_in_order_and_success_is_reported_last(project, tmp_path):
    result, calls = run(project, tmp_path, named_runtimes(tmp_path))
    assert result.returncode == 0, result.stderr
    assert_steps(calls, STEPS)
    assert all(legacy_keras == "1" for _, _, _, legacy_keras in calls)
    assert result.stdout.rstrip().endswith(SUCCESS)
    assert "Python runtime: %s" % (tmp_path / "rt" / "python") in result.stdout
    assert "Node.js runtime: %s" % (tmp_path / "rt" / "node") in result.stdout


@pytest.mark.parametrize("failing,code", [(0, 1), (1, 7), (2, 2), (3, 255)])
def test_a_failed_step_stops_the_build_with_its_code(project, tmp_path, failing, code):
    env = named_runtimes(tmp_path)
    env["FAIL_ARGS"] = "%s=%d" % (STEPS[failing][1], code)
    result, calls = run(project, tmp_path, env)
    assert result.returncode == code
    assert_steps(calls, STEPS[:failing + 1])
    assert SUCCESS not in result.stdout
    assert "failed with exit code %d" % code in result.stderr
    assert '%s" failed' % STEPS[failing][2] in result.stderr


def test_project_environment_wins_over_bundled_folders_and_path(project, tmp_path):
    venv_python = fake_runtime(project / ".venv" / "bin" / "python", "python")
    fake_runtime(tmp_path / "x" / "bin" / "Python" / "Python36" / "python", "python")
    on_path = tmp_path / "onpath"
    fake_runtime(on_path / "python3", "python")
    fake_runtime(on_path / "node", "node")
    result, calls = run(project, tmp_path, path_dirs=[str(on_path)])
    assert result.returncode == 0, result.stderr
    python_calls = {runtime for role, runtime, _, _ in calls if role == "python"}
    assert python_calls == {"./.venv/bin/python"}
    assert os.path.samefile(str(project / ".venv/bin/python"), str(venv_python))


def test_later_bundled_folder_overrides_earlier_one(project, tmp_path):
    fake_runtime(tmp_path / "x" / "bin" / "Python" / "Python36" / "python", "python")
    fake_runtime(tmp_path / "bin" / "Python36" / "python", "python")
    fake_runtime(tmp_path / "x" / "bin" / "JavaScript" / "nodejs" / "node", "node")
    fake_runtime(tmp_path / "bin" / "JavaScript" / "nodejs" / "node", "node")
    result, calls = run(project, tmp_path)
    assert result.returncode == 0, result.stderr
    assert {(role, runtime) for role, runtime, _, _ in calls} == {
        ("python", "../../../bin/Python36/python"), ("node", "../../../bin/JavaScript/nodejs/node")}


def test_runtimes_on_path_are_the_last_resort(project, tmp_path):
    on_path = tmp_path / "onpath"
    fake_runtime(on_path / "python3", "python")
    fake_runtime(on_path / "node", "node")
    result, calls = run(project, tmp_path, path_dirs=[str(on_path)])
    assert result.returncode == 0, result.stderr
    assert {runtime for _, runtime, _, _ in calls} == {str(on_path / "python3"), str(on_path / "node")}


@pytest.mark.parametrize("present,message", [
    ("node", "No Python runtime found"),
    ("python3", "No Node.js runtime found"),
])
def test_a_missing_runtime_ends_the_build_before_any_step(project, tmp_path, present, message):
    on_path = tmp_path / "onpath"
    fake_runtime(on_path / present, present)
    result, calls = run(project, tmp_path, path_dirs=[str(on_path)])
    assert result.returncode != 0
    assert calls == []
    assert message in result.stderr
    assert SUCCESS not in result.stdout


CHATTER = "Hi there, a library banner for %s\\n> done with %s\\n> warning: class x of %s has no pictures\\nprogress 1\\n"


def test_the_console_shows_numbered_steps_and_marked_lines_while_the_log_keeps_everything(project, tmp_path):
    env = named_runtimes(tmp_path)
    env["FAKE_OUTPUT"] = CHATTER
    result, calls = run(project, tmp_path, env)
    assert result.returncode == 0, result.stderr
    lines = result.stdout.splitlines()
    steps = [line for line in lines if line.startswith("step ")]
    assert [line.split(":")[0] for line in steps] == ["step %d of %d" % (n, len(STEPS)) for n in range(1, len(STEPS) + 1)]
    took = [line for line in lines if line.startswith("  step ") and line.endswith(" s")]
    assert [line.split(" took ")[0] for line in took] == ["  step %d" % n for n in range(1, len(STEPS) + 1)]
    done = [line for line in lines if line.startswith("  done with ")]
    assert len(done) == len(STEPS)
    for line, (_, args_end, _) in zip(done, STEPS):
        assert line.endswith(args_end)
    assert not any("banner" in line or "progress 1" in line for line in lines)
    # Every warning again at the end, in step order, before the closing message.
    warnings = lines[lines.index("Warnings:") + 1:]
    warnings = [line for line in warnings if line.startswith("  warning: ")]
    assert len(warnings) == len(STEPS)
    for line, (_, args_end, _) in zip(warnings, STEPS):
        assert line.endswith(args_end + " has no pictures")
    assert lines.index("Warnings:") < lines.index(SUCCESS)
    output = (project / "log" / "build_output.log").read_text()
    assert output.count("Hi there, a library banner for ") == len(STEPS)
    assert output.count("progress 1") == len(STEPS)


def test_a_failed_step_shows_the_end_of_its_output(project, tmp_path):
    env = named_runtimes(tmp_path)
    env["FAKE_OUTPUT"] = "Traceback: the real reason for %s\\n"
    env["FAIL_ARGS"] = "%s=%d" % (STEPS[2][1], 3)
    result, _ = run(project, tmp_path, env)
    assert result.returncode == 3
    assert "Traceback: the real reason for " + "train_keras_with_qnet.py" in result.stdout
    assert "log/build_output.log" in result.stderr


def test_the_converter_runs_in_the_python_runtime_that_trained(tmp_path):
    # The audio and text templates convert their networks with this step; the
    # face template converts in its training step.
    project = tmp_path / "x" / "y" / "project"
    (project / "utils").mkdir(parents=True)
    shutil.copy(STEP_RUNNER, project / "utils" / "build_steps.sh")
    (project / "train_all.sh").write_text(
        '. ./utils/build_steps.sh\nfind_runtimes python\nbegin_build 1\n'
        'run_step "converting" tensorflowjs_converter --input_format=keras model/a.h5 model\nend_build\n')
    result = subprocess.run(["/bin/sh", "./train_all.sh"], cwd=str(project), capture_output=True, text=True, timeout=60,
                            env=dict(named_runtimes(tmp_path), CALLS_LOG=str(tmp_path / "calls.log"),
                                     PATH=tools_path(tmp_path)))
    assert result.returncode == 0, result.stderr
    [(role, runtime, args, _)] = [line.split("|") for line in (tmp_path / "calls.log").read_text().splitlines()]
    assert (role, runtime) == ("python", str(tmp_path / "rt" / "python"))
    assert "pip_main" in args and args.endswith("--input_format=keras model/a.h5 model")
