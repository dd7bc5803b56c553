"""The headline template's split of data/data.csv into the training and test tables and the class list."""
import json
import os
import shutil
import subprocess
import sys

import pytest

from conftest import COMMON_PYTHON, TEMPLATES

TEMPLATE = os.path.join(TEMPLATES, "titulane")
HEADLINES = (
    b'train,world,"Leaders meet, talks go on"\r\n'
    b'train,sports,"Coach says ""we won"""\r\n'
    b"val,world,Flooding hits the coast\r\n"
    b"test,sports,Injury rules a player out\r\n"
    b"\r\n"
    b"train,world,Second world headline\r\n"
    b"TRAIN,business,Shares fall\r\n"
)


@pytest.fixture
def project(tmp_path):
    for name in ("generate_dataset.py", "config.py"):
        shutil.copy(os.path.join(TEMPLATE, name), tmp_path / name)
    shutil.copytree(COMMON_PYTHON + "/utils", tmp_path / "utils")
    (tmp_path / "data").mkdir()
    (tmp_path / "data" / "data.csv").write_bytes(HEADLINES)
    return tmp_path


def run(project):
    return subprocess.run([sys.executable, "generate_dataset.py"], cwd=str(project), capture_output=True, text=True,
                          timeout=120)


def test_split_tables_class_list_and_no_folders_left(project):
    result = run(project)
    assert result.returncode == 0, result.stderr
    data = project / "data"
    # Any set but "train" tests, "TRAIN" included; quoting only where needed; CR LF everywhere.
    assert (data / "train_data.csv").read_bytes() == (
        b'0,1\r\nworld,"Leaders meet, talks go on"\r\nsports,"Coach says ""we won"""\r\n'
        b"world,Second world headline\r\n")
    assert (data / "test_data.csv").read_bytes() == (
        b"0,1\r\nworld,Flooding hits the coast\r\nsports,Injury rules a player out\r\nbusiness,Shares fall\r\n")
    assert json.loads((data / "class_names.json").read_text()) == {"class_names": ["sports", "world"]}
    assert sorted(os.listdir(data)) == ["class_names.json", "data.csv", "test_data.csv", "train_data.csv"]
    assert "Dataset created" in result.stdout


def test_a_new_folder_gets_the_first_headline_an_existing_one_keeps_its_sample(project, monkeypatch):
    existing = project / "data" / "train" / "world"
    existing.mkdir(parents=True)
    (existing / "sample.txt").write_text("kept")
    monkeypatch.chdir(project)
    monkeypatch.syspath_prepend(str(project))
    for module in ("config", "generate_dataset"):
        sys.modules.pop(module, None)
    import generate_dataset

    train, test = generate_dataset.split(generate_dataset.read_headlines(generate_dataset.SOURCE_TABLE))
    assert [label for label, _ in train] == ["world", "sports", "world"]
    assert (existing / "sample.txt").read_text() == "kept"
    assert (project / "data" / "train" / "sports" / "sample.txt").read_text() == 'Coach says "we won"'
    assert (project / "data" / "test" / "world" / "sample.txt").read_text() == "Flooding hits the coast"
    assert not (project / "data" / "val").exists()
    sys.modules.pop("generate_dataset", None)
    sys.modules.pop("config", None)


def test_an_existing_class_folder_is_still_listed(project):
    (project / "data" / "train" / "world").mkdir(parents=True)
    result = run(project)
    assert result.returncode == 0, result.stderr
    assert json.loads((project / "data" / "class_names.json").read_text())["class_names"] == ["sports", "world"]


@pytest.mark.parametrize("content, message", [
    (None, "data/data.csv: no such file"),
    (b"train,world\r\n", "data/data.csv:1: expected set, class and headline"),
    (b"train,world,fine\r\ntrain,../x,bad\r\n", "data/data.csv:2: class '../x' cannot name a folder"),
    (b"test,world,only a test headline\r\n", "no headline of the set \"train\""),
])
def test_bad_tables_stop_the_run_with_a_message_and_no_output(project, content, message):
    table = project / "data" / "data.csv"
    if content is None:
        table.unlink()
    else:
        table.write_bytes(content)
    result = run(project)
    assert result.returncode != 0
    assert message in result.stderr
    assert not (project / "data" / "train_data.csv").exists()
