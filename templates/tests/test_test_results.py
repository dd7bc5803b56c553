"""The test's outcome per example that a build leaves for the studio (log/test_results.json): the confusion of the
classes and the examples named wrongly, by their files, as the build's test counted them."""
import json
import os

import pytest

from utils.eval_utils import TEST_RESULTS, write_test_results
from utils.sound_evaluation import report_test_accuracy


def read_results(path=TEST_RESULTS):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def test_confusion_and_wrong_examples_by_their_project_files(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    files = ["images/test/anna/a.jpg", "images/test/anna/b.jpg", "images/test/bob/c.jpg",
             str(tmp_path / "images" / "test" / "bob" / "d.jpg"), "images/test/carl/e.jpg"]
    write_test_results(["anna", "bob", "carl"], [0, 0, 1, 1, 2], [0, 1, 1, 2, 2], files)

    results = read_results()
    assert results["classes"] == ["anna", "bob", "carl"]
    assert results["nothing"] is None
    # Rows are the examples' classes, columns the answers.
    assert results["matrix"] == [[1, 1, 0], [0, 1, 1], [0, 0, 1]]
    # An absolute file inside the project comes out relative like the others.
    assert results["wrong"] == [
        {"file": "images/test/anna/b.jpg", "class": "anna", "answer": "bob"},
        {"file": "images/test/bob/d.jpg", "class": "bob", "answer": "carl"},
    ]
    assert os.listdir(tmp_path / "log") == ["test_results.json"], "the temporary file is left behind"


def test_a_file_outside_the_project_is_not_named(tmp_path, monkeypatch):
    project = tmp_path / "project"
    project.mkdir()
    monkeypatch.chdir(project)
    write_test_results(["a", "b"], [0], [1], [str(tmp_path / "elsewhere" / "x.jpg")])
    assert read_results()["wrong"] == [{"file": None, "class": "a", "answer": "b"}]


@pytest.mark.parametrize("labels, answers, files, nothing, message", [
    ([0, 1], [0], ["a", "b"], None, "2 labels, 1 answers and 2 files"),
    ([0], [None], ["a"], None, "needs a name"),
])
def test_inconsistent_input_writes_nothing(tmp_path, monkeypatch, labels, answers, files, nothing, message):
    monkeypatch.chdir(tmp_path)
    with pytest.raises(ValueError, match=message):
        write_test_results(["a", "b"], labels, answers, files, nothing)
    assert not os.path.exists(TEST_RESULTS)


def test_the_sound_test_names_what_nothing_heard_counts_as(tmp_path, monkeypatch, capsys):
    monkeypatch.chdir(tmp_path)
    files = ["data/test/go/1.wav", "data/test/go/2.wav", "data/test/stop/3.wav", "data/test/stop/4.wav"]
    accuracy = report_test_accuracy([0, None, 1, 0], [0, 0, 1, 1], ["go", "stop"], files, "no command heard")
    assert "Test accuracy: 0.5" in capsys.readouterr().out
    results = read_results()
    assert results["nothing"] == "no command heard"
    assert results["matrix"] == [[1, 0, 1], [1, 1, 0]]
    right = sum(results["matrix"][row][row] for row in range(2))
    assert right / len(files) == accuracy
    assert results["wrong"] == [
        {"file": "data/test/go/2.wav", "class": "go", "answer": "no command heard"},
        {"file": "data/test/stop/4.wav", "class": "stop", "answer": "go"},
    ]


def test_the_sound_test_without_files_leaves_no_results(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    report_test_accuracy([0, 1], [0, 1], ["go", "stop"])
    assert not os.path.exists(TEST_RESULTS)


def test_the_pictures_of_an_unshuffled_dataset_are_named_in_the_order_of_its_labels(tmp_path):
    from PIL import Image

    from utils.dataset_utils import prepare_images_from_directory

    for name, shade in (("b", 0), ("a", 200)):
        (tmp_path / name).mkdir()
        for number in range(3):
            Image.new("RGB", (8, 8), (shade, number * 40, 0)).save(tmp_path / name / ("%d.png" % number))
    # The classes in an order other than the folders' own, as a test set in the training's order is read.
    dataset = prepare_images_from_directory(str(tmp_path), 8, 8, 2, shuffle=False, class_names=["b", "a"])
    named = []
    for images, labels in dataset:
        for image, label in zip(images.numpy(), labels.numpy()):
            named.append((["b", "a"][int(label)], round(float(image[0, 0, 0]) * 255)))
    folders = [(os.path.basename(os.path.dirname(path)), path) for path in dataset.file_paths]
    assert [folder for folder, _ in folders] == [label for label, _ in named]
    # Each sample is the picture its file holds.
    assert [0 if folder == "b" else 200 for folder, _ in folders] == [shade for _, shade in named]
