"""The speech build's pictures kept in a file: read back exactly as written, in any order and in chunks, and the
file gone once the build is done with it, also when it fails."""
import os
import sys

import numpy as np
import pytest

from conftest import TEMPLATES

sys.path.insert(0, os.path.join(TEMPLATES, "vocatrix"))
import picture_file  # noqa: E402
from picture_file import PictureFile, chunks, predicted  # noqa: E402

SHAPE = (4, 3, 1)


def pictures(count, start=0):
    return (np.arange(count * 12, dtype=np.float32).reshape((count,) + SHAPE) + start * 12) / 7


@pytest.mark.parametrize("index", [
    np.array([5, 0, 9, 5, 3]),  # any order, one twice
    slice(None, None, 2),
    slice(7, None),
    np.array([], dtype=int),
    4,
])
def test_pictures_come_back_as_written(tmp_path, index):
    written = np.concatenate([pictures(3), pictures(7, 3)])
    with PictureFile(SHAPE, str(tmp_path)) as stored:
        stored.append(pictures(3))
        stored.append(pictures(7, 3))
        assert len(stored) == 10
        read = stored[index]
        assert read.dtype == np.float32
        np.testing.assert_array_equal(read, written[index])
        # An array of its own: changing it leaves the file as it was.
        read[...] = -1
        np.testing.assert_array_equal(stored[index], written[index])


def test_a_picture_of_another_shape_is_refused(tmp_path):
    with PictureFile(SHAPE, str(tmp_path)) as stored:
        with pytest.raises(ValueError, match=r"\(4, 4, 1\) do not fit a file of \(4, 3, 1\)"):
            stored.append(np.zeros((2, 4, 4, 1)))
        assert len(stored) == 0
        assert stored[np.array([], dtype=int)].shape == (0,) + SHAPE


def test_the_file_is_removed_at_the_end_also_after_an_error(tmp_path):
    folder = tmp_path / "cache"
    with pytest.raises(RuntimeError):
        with PictureFile(SHAPE, str(folder)) as stored:
            stored.append(pictures(2))
            assert os.path.getsize(stored.path) == 2 * 12 * 4
            raise RuntimeError("the build failed")
    assert os.listdir(folder) == []


@pytest.mark.parametrize("count, size, lengths", [(0, 3, []), (2, 3, [2]), (3, 3, [3]), (7, 3, [3, 3, 1])])
def test_chunks(count, size, lengths):
    got = list(chunks(iter(range(count)), size))
    assert [len(chunk) for chunk in got] == lengths
    assert [item for chunk in got for item in chunk] == list(range(count))


class SumModel:
    """Stands in for a network: one output per picture, its sum, and a record of every call's size."""
    output_shape = (None, 1)

    def __init__(self):
        self.calls = []

    def predict(self, batch, batch_size, verbose):
        self.calls.append(len(batch))
        return batch.reshape(len(batch), -1).sum(axis=1, keepdims=True)


def test_predicted_follows_the_parts_and_their_indices_a_chunk_at_a_time(tmp_path, monkeypatch):
    monkeypatch.setattr(picture_file, "CHUNK", 4)
    in_memory = pictures(3, 20)
    with PictureFile(SHAPE, str(tmp_path)) as stored:
        stored.append(pictures(10))
        model = SumModel()
        outputs = predicted(model, [(stored, range(0, 10, 2)), (in_memory, None)])
    expected = np.concatenate([pictures(10)[::2], in_memory]).reshape(8, -1).sum(axis=1, keepdims=True)
    np.testing.assert_allclose(outputs, expected)
    assert model.calls == [4, 1, 3]
    assert predicted(model, [(in_memory, [])]).shape == (0, 1)
