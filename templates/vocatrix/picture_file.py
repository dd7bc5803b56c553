"""Pictures kept in a file instead of memory while a network learns from them: a project of many thousand clips
then holds a chunk of its pictures at a time, not all of them, and its build's memory stays the same whatever its
size. The operating system's file cache keeps a small project's pictures in memory all the same."""
import itertools
import os
import tempfile

import numpy as np

# Pictures or embeddings predicted or written together: some 25 MB of the speech build's 197 x 32 pictures, 6 MB
# of their embeddings.
CHUNK = 1024


class PictureFile:
    """float32 pictures of one shape, appended in order and read back by index from a file of their own in
    `folder`; close() (or the end of a with block) removes the file."""

    def __init__(self, shape, folder=None):
        self.shape = tuple(shape)
        if folder:
            os.makedirs(folder, exist_ok=True)
        handle, self.path = tempfile.mkstemp(prefix="pictures-", suffix=".f32", dir=folder)
        self._file = os.fdopen(handle, "wb")
        self._count = 0

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        if not self._file.closed:
            self._file.close()
        if os.path.exists(self.path):
            os.remove(self.path)

    def __len__(self):
        return self._count

    def append(self, pictures):
        pictures = np.ascontiguousarray(pictures, dtype=np.float32)
        if pictures.shape[1:] != self.shape:
            raise ValueError("pictures of shape %s do not fit a file of %s" % (pictures.shape[1:], self.shape))
        self._file.write(pictures.tobytes())
        self._file.flush()
        self._count += len(pictures)

    def __getitem__(self, index):
        """The pictures at `index` (an integer, a slice or an array of integers) as an array of their own."""
        if self._count == 0:
            return np.zeros((0,) + self.shape, dtype=np.float32)[index]
        mapped = np.memmap(self.path, dtype=np.float32, mode="r", shape=(self._count,) + self.shape)
        # A copy, so that the mapping (and the memory it shows) ends with this call.
        return np.array(mapped[index])


def chunks(items, size=CHUNK):
    """Lists of `size` consecutive items of any iterable, the last one shorter."""
    iterator = iter(items)
    while chunk := list(itertools.islice(iterator, size)):
        yield chunk


def predicted(model, parts, batch_size=32):
    """`model`'s outputs for the pictures of `parts`, one after another: each part a pair of pictures (an array or
    a PictureFile) and the indices to take of them (None: all), read CHUNK at a time."""
    outputs = []
    for pictures, indices in parts:
        for chunk in chunks(range(len(pictures)) if indices is None else indices, CHUNK):
            outputs.append(np.asarray(model.predict(pictures[np.array(chunk)], batch_size=batch_size, verbose=0)))
    if not outputs:
        return np.zeros((0,) + tuple(model.output_shape[1:]), dtype=np.float32)
    return np.concatenate(outputs)
