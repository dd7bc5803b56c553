"""Console output of the training scripts: what the user sees of a build, and diagnosis."""
import time


def dump(obj):
    """Print every attribute of `obj` as `obj.<name> = <value>`."""
    for name in dir(obj):
        try:
            value = getattr(obj, name)
        except Exception as error:  # a property may fail; show why instead of stopping
            value = "<%s: %s>" % (type(error).__name__, error)
        print("obj.%s = %r" % (name, value))


# The build scripts show the lines marked with this prefix on the console and
# keep every other line in the build's output log.
USER_LINE_PREFIX = "> "


def say(text):
    """Print a line that the build shows to the user."""
    print(USER_LINE_PREFIX + text, flush=True)


def warn(text):
    """Print a warning that the build shows to the user and repeats at its end."""
    say("warning: " + text)


# A line that tells how far a step has come, for the console and for anyone
# who reads the build's output line by line:
#   progress: <done>/<total> <unit>[, <seconds> s left]
# Lines come at most every PROGRESS_INTERVAL seconds, and always at the end (so
# a step shorter than that says only that it is done).
PROGRESS_INTERVAL = 3.0


def progress_line(done, total, unit, seconds_left=None):
    line = "progress: %d/%d %s" % (done, total, unit)
    if seconds_left is not None:
        line += ", %d s left" % round(seconds_left)
    return line


class Progress:
    """Says `progress_line` as `advance` reports work done; the time left is the time so far, per item, times
    the items still to do (so, for a training that may stop early, the most it takes)."""

    def __init__(self, total, unit, interval=PROGRESS_INTERVAL, clock=time.monotonic):
        self.total, self.unit, self.interval = total, unit, interval
        self.clock = clock
        self.started = self.said = self.clock()

    def advance(self, done):
        now = self.clock()
        if done < self.total and now - self.said < self.interval:
            return
        self.said = now
        left = (now - self.started) / done * (self.total - done) if done > 0 else None
        say(progress_line(done, self.total, self.unit, left))


def keras_progress(epochs, reports=5):
    """A Keras callback that says the progress through `epochs` and the loss and accuracy at about `reports`
    epochs of them."""
    import tensorflow as tf

    every = max(1, epochs // reports)

    class EpochProgress(tf.keras.callbacks.Callback):
        def on_train_begin(self, logs=None):
            self.progress = Progress(epochs, "epochs")

        def on_epoch_end(self, epoch, logs=None):
            done = epoch + 1
            self.progress.advance(done)
            if done % every and done != epochs:
                return
            figures = ", ".join("%s %.4g" % (name, value) for name, value in sorted((logs or {}).items()))
            say("epoch %d of %d: %s" % (done, epochs, figures))

    return EpochProgress()
