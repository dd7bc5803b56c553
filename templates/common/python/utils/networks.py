"""What the templates' Keras networks share: how a network with a soft-max head is compiled, and the partial
network whose features the engine learns from and the browser runs, saved beside the whole network.

TensorFlow is imported inside the functions: the scripts set its environment
(Keras 2, log level) before it loads.
"""
import os
import shutil

from utils.model_files import save_h5


def compile_classifier(model, class_indices):
    """Adam, accuracy and the cross-entropy of class indices (`class_indices`) or of one-hot rows.

    The loss is told that it receives logits although the networks end in a
    soft-max; the shipped models were trained so, and retraining keeps it.
    """
    import tf_keras

    losses = tf_keras.losses
    loss = losses.SparseCategoricalCrossentropy if class_indices else losses.CategoricalCrossentropy
    model.compile(optimizer=tf_keras.optimizers.Adam(), loss=loss(from_logits=True), metrics=["accuracy"])
    return model


def partial_network(model):
    """The network from its input up to its features: the layer before the dense head and its soft-max."""
    import tf_keras

    return tf_keras.Model(inputs=model.inputs, outputs=model.layers[-3].output)


def save_networks(model, folder):
    """Replaces `folder` with one that holds the partial network (keras_model.h5) and the whole network
    (keras_model_with_dense.h5); returns the partial network."""
    partial = partial_network(model)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    save_h5(partial, os.path.join(folder, "keras_model.h5"))
    save_h5(model, os.path.join(folder, "keras_model_with_dense.h5"))
    return partial
