"""What the templates' Keras networks share: how a network with a soft-max head is compiled, and the partial
network whose features the engine learns from and the browser runs, saved beside the whole network.

TensorFlow is imported inside the functions: the scripts set its environment
(Keras 2, log level) before it loads.
"""
import os
import shutil

from utils.log_utils import keras_progress, say
from utils.model_files import save_h5

# Epochs without a better validation loss after which a training stops; the
# loss must fall by more than MIN_LOSS_GAIN to count as better, so that a
# network that already names every validation example right does not go on
# shaving the last thousandths off its loss. The first FIRST_COUNTED epochs do
# not count: a fresh network often sits at chance for a few epochs before it
# starts to learn, and stopping there would keep an untrained one.
PATIENCE = 5
MIN_LOSS_GAIN = 0.002
FIRST_COUNTED = 5
# A batch size is the most examples a step learns from; a small project
# learns in smaller batches, so that an epoch still has this many steps.
MIN_STEPS_PER_EPOCH = 32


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


def fitting_batch_size(examples, largest, min_steps=MIN_STEPS_PER_EPOCH):
    """The batch size for an epoch of `examples`: `largest` at most, and small enough for `min_steps` steps."""
    return max(1, min(int(largest), examples // min_steps))


def stopping_summary(subject, epochs, ran, best_epoch, stopped):
    """The build's line on how a training ended: how many of the most `epochs` it ran, why it ended and whose
    weights it keeps (epochs counted from 1; `best_epoch` None when no epoch was judged on validation)."""
    why = "the validation loss had not improved for %d epochs" % (ran - best_epoch) if stopped else "all of them"
    kept = ("the weights of epoch %d are kept, those of the lowest validation loss" % best_epoch
            if best_epoch is not None else "the weights of the last epoch are kept")
    return "%s: %d of at most %d epochs (%s); %s" % (subject, ran, epochs, why, kept)


def fit_classifier(model, train_set, validation_set, epochs, subject, patience=PATIENCE, min_gain=MIN_LOSS_GAIN,
                   first_counted=FIRST_COUNTED):
    """Trains `model` for at most `epochs` epochs, stopping once the validation loss has not improved for
    `patience` epochs (those after the first `first_counted`), and leaves it with the weights of its best epoch;
    says how the training ended and returns the Keras history."""
    import tf_keras

    stopper = tf_keras.callbacks.EarlyStopping(monitor="val_loss", min_delta=min_gain, patience=patience,
                                               restore_best_weights=True, start_from_epoch=first_counted)
    history = model.fit(train_set, validation_data=validation_set, epochs=epochs, verbose=2,
                        callbacks=[keras_progress(epochs), stopper])
    ran = len(history.history["loss"])
    best_epoch = stopper.best_epoch + 1 if stopper.best_weights is not None else None
    say(stopping_summary(subject, epochs, ran, best_epoch, ran < epochs))
    return history


def partial_network(model):
    """The network from its input up to its features: the layer before the dense head and its soft-max."""
    import tf_keras

    return tf_keras.Model(inputs=model.inputs, outputs=model.layers[-3].output)


def save_networks(model, folder, partial=None):
    """Replaces `folder` with one that holds the partial network (keras_model.h5: `partial`, by default the
    model up to its features) and the whole network (keras_model_with_dense.h5); returns the partial network."""
    partial = partial_network(model) if partial is None else partial
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    save_h5(partial, os.path.join(folder, "keras_model.h5"))
    save_h5(model, os.path.join(folder, "keras_model_with_dense.h5"))
    return partial
