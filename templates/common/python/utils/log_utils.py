"""Console output of the training scripts: what the user sees of a build, and diagnosis."""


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


def keras_progress(epochs, reports=5):
    """A Keras callback that says the loss and accuracy at about `reports` epochs of `epochs`."""
    import tensorflow as tf

    every = max(1, epochs // reports)

    class EpochProgress(tf.keras.callbacks.Callback):
        def on_epoch_end(self, epoch, logs=None):
            done = epoch + 1
            if done % every and done != epochs:
                return
            figures = ", ".join("%s %.4g" % (name, value) for name, value in sorted((logs or {}).items()))
            say("epoch %d of %d: %s" % (done, epochs, figures))

    return EpochProgress()
