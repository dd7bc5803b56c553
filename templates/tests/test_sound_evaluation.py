"""The audio apps' result rule as the builds apply it (utils/sound_evaluation.py): the class the app names for
the engine's outputs, nothing heard, and the test report."""
import math

import numpy as np
import pytest

from utils.sound_evaluation import answer, clip_answer, confusion_matrix, format_confusion, report_test_accuracy


@pytest.mark.parametrize("outputs, expected", [
    ([10.0, 30.0, 5.0], 1),
    # Shares rounded to whole percentages decide: 50 % each, the first class wins (the largest output would not).
    ([100.0, 100.4], 0),
    ([-5.0, 2.0, -1.0], 1),
    ([0.0, 0.0], None),
    ([-1.0, -2.0], None),
    ([math.nan, 1.0], 1),
    ([math.inf, 1.0], None),
])
def test_the_app_s_class_for_the_engine_outputs(outputs, expected):
    assert answer(outputs) == expected


def test_a_clip_with_nothing_heard_never_reaches_the_engine():
    def engine(samples):
        raise AssertionError("the engine ran on silence")

    assert clip_answer(np.zeros(16000, dtype=np.float32), engine) is None
    t = np.arange(16000) / 16000
    word = (0.3 * np.sin(2 * np.pi * 440 * t) * ((t > 0.3) & (t < 0.6))).astype(np.float32)
    assert clip_answer(word, lambda samples: [0.0, 2.0]) == 1


def test_the_report_counts_nothing_heard_as_wrong_and_shows_the_confusion(capsys):
    accuracy = report_test_accuracy([0, None, 1, 1], [0, 0, 1, 0], ["go", "stop"])
    assert accuracy == 0.5
    printed = capsys.readouterr().out
    assert "Recognized 2 of 4 clips" in printed and "Nothing heard in 1" in printed
    assert confusion_matrix([0, None, 1, 1], [0, 0, 1, 0], 2) == [[1, 1, 1], [0, 1, 0]]
    assert format_confusion([[1, 1, 1], [0, 1, 0]], ["go", "stop"]).splitlines()[0].split() == ["go", "stop", "nothing"]
