"""The qnet command-line tool."""
import os
import subprocess

import pytest
from conftest import TESTDATA

TOOL = os.environ.get("QNET_TOOL")
pytestmark = pytest.mark.skipif(not TOOL, reason="QNET_TOOL names the built tool")


def qnet(*args, cwd=None):
    return subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True, cwd=cwd)


def test_help_and_usage_errors():
    overview = qnet("--help")
    assert overview.returncode == 0 and all(command in overview.stdout for command in ("train", "export", "predict"))
    train_help = qnet("train", "--help")
    assert train_help.returncode == 0 and "Usage: qnet train [OPTIONS] TABLE" in train_help.stdout
    refused = [
        (["fly"], "qnet: unknown command 'fly'"),
        (["train", "x.csv"], "qnet train: --epochs is required"),
        (["train", "x.csv", "--epochs", "ten", "-o", "m.nnw"], "qnet train: --epochs: Value ten not in range"),
        (["train", "x.csv", "--epochs", "1e300", "-o", "m.nnw"], "qnet train: --epochs: Value 1e300 not in range"),
        (["train", "x.csv", "--epochs", "-1", "-o", "m.nnw"], "qnet train: --epochs: Value -1 not in range"),
        (["train", "x.csv", "--epochs", "3", "--outputs", "2000000", "-o", "m.nnw"], "qnet train: --outputs: Value 2000000"),
        (["export", "m.nnw"], "qnet export: OUT is required"),
        (["export", "--commonjs", "m.nnw", "m.cpp"], "qnet export: --commonjs: needs a .js output"),
        (["predict", "m.nnw", "t.csv", "--epochs", "3"], "qnet predict: The following arguments were not expected"),
    ]
    for args, message in refused:
        result = qnet(*args)
        assert result.returncode == 2, args
        assert result.stderr.startswith(message), (args, result.stderr)
        assert "--help)" in result.stderr, args


def test_train_export_and_predict(tmp_path):
    result = qnet("train", TESTDATA / "tables" / "single.csv", "--epochs", 30, "--outputs", 1, "-o", tmp_path / "m.nnw")
    assert result.returncode == 0, result.stderr
    assert result.stderr.splitlines()[-1].startswith("epoch 30/30 error ")
    assert (tmp_path / "m.nnw").read_bytes() == (TESTDATA / "models" / "single.nnw").read_bytes()

    assert qnet("export", tmp_path / "m.nnw", tmp_path / "m.js").returncode == 0
    assert "export const qnet = {" in (tmp_path / "m.js").read_text()

    predicted = qnet("predict", tmp_path / "m.nnw", TESTDATA / "tables" / "single.csv")
    lines = predicted.stdout.splitlines()
    assert lines[0] == "out1" and len(lines) == 25
    assert float(lines[1]) == pytest.approx(-0.00034843870188799864, abs=5e-9)


def test_failures_name_the_file_and_write_nothing(tmp_path):
    (tmp_path / "bad.csv").write_text("in1,out1\n1,2\n3,x\n")
    result = qnet("train", tmp_path / "bad.csv", "--epochs", 3, "-o", tmp_path / "m.nnw")
    assert result.returncode == 1
    assert "bad.csv:3: column 2 (out1): 'x' is not a number" in result.stderr
    result = qnet("train", TESTDATA / "tables" / "single.csv", "--epochs", 3, "--outputs", 2, "-o", tmp_path / "m.nnw")
    assert result.returncode == 1 and "--outputs says 2" in result.stderr
    assert sorted(p.name for p in tmp_path.iterdir()) == ["bad.csv"]
