"""The speech embedding network as Keras layers, built from its TensorFlow Lite file (embedding/): a stack of
small convolutions that others trained on a great deal of recorded speech to turn 76 frames of a log-mel
spectrogram (0.76 s) into 96 numbers that tell words apart whoever speaks them. Run on the frames of a longer
stretch of sound, it gives one such embedding for every 8 frames (80 ms). The speech network learns only what it
puts on top of these, so that voices the sample clips never had are heard as the words they say.

Keras layers rather than the TensorFlow Lite interpreter: the network is saved with the speech network's own
layers, and the TensorFlow.js converter turns it into the browser model the app runs, as it did before.
"""
import os

import numpy as np

EMBEDDING_FILE = os.path.join("embedding", "speech_embedding.tflite")
EMBEDDING_SIZE = 96
# Frames in one embedding and frames between two.
EMBEDDING_FRAMES = 76
EMBEDDING_STEP = 8


def embedding_count(frames):
    """How many embeddings the network gives for `frames` frames."""
    return (frames - EMBEDDING_FRAMES) // EMBEDDING_STEP + 1


def _operations(path):
    """The network's operations in order, each as (name, input tensors' values where they are constants (else
    None), input shapes, output shape); the interpreter runs without its CPU delegate, which would fold the
    operations into one."""
    import warnings

    import tensorflow as tf

    # The interpreter warns that a later TensorFlow than the one requirements.txt pins will move it elsewhere.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", UserWarning)
        interpreter = tf.lite.Interpreter(
            model_path=path,
            experimental_op_resolver_type=tf.lite.experimental.OpResolverType.BUILTIN_WITHOUT_DEFAULT_DELEGATES)
    interpreter.allocate_tensors()
    details = {tensor["index"]: tensor for tensor in interpreter.get_tensor_details()}
    variable = {tensor["index"] for tensor in interpreter.get_input_details()}
    # The interpreter shows its operations only by this call, no public one.
    listed = interpreter._get_ops_details()
    produced = {output for operation in listed for output in operation["outputs"]}
    operations = []
    for operation in listed:
        inputs = [index for index in operation["inputs"] if index >= 0]
        constants = [None if index in variable or index in produced else interpreter.get_tensor(index)
                     for index in inputs]
        operations.append((operation["op_name"], constants, [tuple(details[index]["shape"]) for index in inputs],
                           tuple(details[operation["outputs"][0]]["shape"])))
    return operations


def speech_embedding(pictures, path=EMBEDDING_FILE):
    """The network's output for `pictures` (a Keras tensor: seconds x any number of frames x 32 bands x 1): the
    embeddings, seconds x embeddings x 1 x EMBEDDING_SIZE. None of its layers learns."""
    output = pictures
    for layer, weights in _layers(path):
        # Weights set once the layer is on its input, so that they are named within the layer, as the TensorFlow.js
        # converter needs them.
        output = layer(output)
        if weights:
            layer.set_weights(weights)
        layer.trainable = False
    return output


def _layers(path):
    """The network's layers in order, each with its weights (None: it has none).

    A floor (the file's MAXIMUM with a constant) is a rectifier between two shifts: max(x, c) = relu(x - c) + c."""
    import tf_keras

    if not os.path.isfile(path):
        raise FileNotFoundError("%s: the speech embedding network is missing (the build stages it)" % path)
    layers = []
    for name, constants, shapes, output in _operations(path):
        if name == "PAD":
            (_, (top, bottom), (left, right), _) = constants[1]
            layers.append((tf_keras.layers.ZeroPadding2D(((int(top), int(bottom)), (int(left), int(right)))), None))
        elif name == "CONV_2D":
            kernel, bias = constants[1], constants[2] if len(constants) > 2 else None
            same = output[1:3] == shapes[0][1:3]
            convolution = tf_keras.layers.Conv2D(kernel.shape[0], kernel.shape[1:3], padding="same" if same else "valid",
                                                 use_bias=bias is not None)
            layers.append((convolution, [np.transpose(kernel, (1, 2, 3, 0))] + ([bias] if bias is not None else [])))
        elif name == "LEAKY_RELU":
            # The file keeps the slope among its operations' options, which the interpreter does not show; it is
            # the one its source network was made with.
            layers.append((tf_keras.layers.LeakyReLU(0.2), None))
        elif name == "MAXIMUM":
            floor = float(constants[1])
            layers += [(tf_keras.layers.Rescaling(1.0, offset=-floor), None), (tf_keras.layers.ReLU(), None),
                       (tf_keras.layers.Rescaling(1.0, offset=floor), None)]
        elif name == "MAX_POOL_2D":
            size = (shapes[0][1] // output[1], shapes[0][2] // output[2])
            layers.append((tf_keras.layers.MaxPooling2D(size), None))
        elif name == "RESHAPE":
            continue
        else:
            raise ValueError("%s: an operation the speech embedding is not built of: %s" % (path, name))
    return layers
