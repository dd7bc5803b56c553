"""Train the speech network on the spoken commands, then the engine on its features.

Run from the project folder: python train_keras_with_qnet.py
"""
import os
import random
import sys
import time

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
# Keras 2 keeps the .h5 layout that the TensorFlow.js converter turns into a browser model.
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import numpy as np  # noqa: E402
import tf_keras  # noqa: E402

import config  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import get_classes, one_hot_targets, write_feature_table  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine, save_h5, write_json  # noqa: E402
from utils.networks import compile_classifier, fit_classifier, partial_network, save_networks  # noqa: E402
from utils.qnet_training import QNET_LOG, TEST_TABLE, TRAINING_TABLE, train_engine, write_engine_report  # noqa: E402
from utils.seeds import seed_training  # noqa: E402
from utils.sound_evaluation import loudest_second, report_test_accuracy  # noqa: E402
from utils.speech_embedding import EMBEDDING_SIZE, embedding_count, speech_embedding  # noqa: E402
from utils.spectrogram_utils import MEL_BANDS, SPEECH_FRAMES, read_wav, sound_files, spectrogram_images  # noqa: E402
from classify_clips import FEATURE_MODEL, NOTHING_HEARD, UNKNOWN_CLASS, command_names, speech_answers  # noqa: E402
from picture_file import PictureFile, chunks, predicted  # noqa: E402

TRAIN_SHARE = 0.9
# The split and the network's starting weights are drawn the same on every
# run, so that a build can be repeated.
SEED = 1337
# The head is trained HEADS times side by side on the same embeddings, each
# from its own starting weights and order of batches. The engine learns from
# the features of all of them, FEATURES each: a layer of this many on the mean
# and the largest value over the second of what a head's convolutions make of
# the embeddings, wherever in the second the word lies. One head alone leans
# on what happens to part the training voices, and each on something else;
# side by side they name new voices' words better (see head_layers).
HEADS = 8
FEATURES = 16
# Other words (UNKNOWN_CLASS) count this much of a command in the heads' loss:
# heads that learnt them at full weight gave no command for more commands of
# new voices (four heads of 32 features: 0.837 of the kept-out voices'
# commands named right and 0.629 of their other words given no command,
# against 0.851 and 0.619 at half weight).
UNKNOWN_WEIGHT = 0.5
# Settings are compared on four sets of training voices kept out of training:
# the mean share of their commands named right, and of their other words
# given no command, by voice_validation.py --splits A,B,C,D (one set alone
# has ranked two networks in opposite orders). A network of its own on a
# spectrogram picture, learnt from the sample voices alone, named about
# 0.66 to 0.70 of the kept-out voices' commands, whatever its picture
# (linear frequencies or mel bands), warps, masks, varied copies and clips
# of more voices: what it learnt of the words was much of it the few
# voices it heard. On the embeddings of a network trained on a great deal
# of recorded speech (utils/speech_embedding.py), which learns nothing
# here: 0.84 with a plain logistic regression before any setting was tried.
# The engine reads each feature on 0 to 1, in this many equal intervals:
# the features are scaled by the value that 99 % of the training clips stay
# below, and held there. Intervals grown from the training values alone
# named the words of new voices worse (0.73 against 0.83 of the test clips).
# The engine puts its N bounds at k / (N - 1): with 41 they are the
# multiples of 0.025, which lie on the four-decimal grid that the apps round
# features to and the browser engine writes its bounds with. At 40 (k / 39)
# the browser's bounds were rounded up from the engine's, and a feature on
# the grid between the two fell into another interval in the app than in the
# build (a test clip named "up" by the app and "stop" by the build).
FEATURE_PERCENTILE = 99
FEATURE_INTERVALS = 41
MODEL_INFO = "model_info.json"
# Where the build keeps the embeddings of the training and test clips while it works on them.
PICTURE_FOLDER = "cache"
PICTURE_SHAPE = (SPEECH_FRAMES, MEL_BANDS, 1)
EMBEDDINGS_SHAPE = (embedding_count(SPEECH_FRAMES), EMBEDDING_SIZE)
KERAS_REPORT = "Keras (Speech commands classification)"
QNET_REPORT = "Q-Net (Speech commands classification)"


def head_layers(classes_num):
    """The layers of one head, which learn on the embeddings of a second, as (those over the embeddings in time
    order, the two poolings over time and their join, those after): two convolutions over three embeddings each
    (0.24 s), the mean and the largest value of each of their outputs over the second, standardised over the
    clip's own values, FEATURES features, and a soft-max head. The features are dropped at random while the head
    learns, so that it leans on many of them rather than a few that happen to part the training voices.

    The standardisation is each clip's own, as in layer normalisation. Standardised over the batch, with the means
    and variances that the network keeps for clips heard one at a time, a head's validation loss leapt from epoch to
    epoch (0.90, 1.44, 0.75 on the same clips), as those kept statistics lagged behind what the convolutions learnt,
    and the heads stopped where the leaps left them. Trained without some of the training voices, HEADS heads of
    FEATURES standardised clip by clip named 0.868 and 0.871 of their commands and gave no command for 0.640 and
    0.617 of their other words (two seeds); standardised over the batch 0.857 and 0.864, 0.639 and 0.615, and with
    kept statistics that follow the batches faster (momentum 0.9) 0.849 and 0.616; sixteen heads of 8 features,
    which take twice as long to learn, 0.873 and 0.628. Earlier, all standardised over the batch: four heads of 32
    features 0.851 and 0.861, 0.619 and 0.556; one head of 128 features (then the features of the network), its
    other words at full weight, 0.814, 0.794 and 0.821, 0.565, 0.527 and 0.451 (three seeds); one head with one
    convolution 0.810 and 0.542, over five embeddings 0.804 and 0.562; without any, the mean and largest of the
    embeddings themselves, 0.793 and 0.446; without any and with half of the standardised values and of the features
    dropped, 0.782 and 0.417."""
    layers = tf_keras.layers
    over_time = [layers.Conv1D(96, 3, activation="relu"), layers.Conv1D(96, 3, activation="relu")]
    pooling = (layers.GlobalAveragePooling1D(), layers.GlobalMaxPooling1D(), layers.Concatenate())
    after = [layers.LayerNormalization(),
             layers.Dense(FEATURES, activation="relu", kernel_initializer="glorot_uniform"), layers.Dropout(0.3),
             layers.Dense(classes_num, kernel_initializer="glorot_uniform"), layers.Activation("softmax")]
    return over_time, pooling, after


def flat(head):
    """The head's layers in the order the network holds them."""
    over_time, pooling, after = head
    return [*over_time, *pooling, *after]


def on_embeddings(embeddings, head):
    """The head's features and soft-max for `embeddings` (a tensor: seconds x embeddings x EMBEDDING_SIZE); the
    features are those of the layer before its dense soft-max, as partial_network takes them."""
    over_time, (mean, largest, joined), after = head
    output = embeddings
    for layer in over_time:
        output = layer(output)
    output = joined([mean(output), largest(output)])
    features = None
    for layer in after:
        output = layer(output)
        if layer is after[-3]:
            features = output
    return features, output


def side_by_side(outputs, layer):
    """`outputs` joined by `layer` (a Keras layer class), or the one output alone."""
    return layer()(outputs) if len(outputs) > 1 else outputs[0]


def create_model(classes_num):
    """The embedding network, which learns nothing, and HEADS head networks, which learn from the embeddings of
    the training clips, computed once."""
    picture = tf_keras.layers.Input(shape=PICTURE_SHAPE)
    embedding = tf_keras.Model(picture, tf_keras.layers.Reshape(EMBEDDINGS_SHAPE)(speech_embedding(picture)))
    heads = []
    for _ in range(HEADS):
        embeddings = tf_keras.layers.Input(shape=EMBEDDINGS_SHAPE)
        _, output = on_embeddings(embeddings, head_layers(classes_num))
        heads.append(compile_classifier(tf_keras.Model(embeddings, output), class_indices=True))
    return embedding, heads


def on_heads(heads):
    """The networks on the embeddings that the trained `heads` make together: (every head's features side by
    side, the mean of their soft-maxes)."""
    embeddings = tf_keras.layers.Input(shape=EMBEDDINGS_SHAPE)
    features = side_by_side([partial_network(head)(embeddings) for head in heads], tf_keras.layers.Concatenate)
    mean = side_by_side([head(embeddings) for head in heads], tf_keras.layers.Average)
    return tf_keras.Model(embeddings, features), tf_keras.Model(embeddings, mean)


def app_networks(embedding, heads, classes_num):
    """The speech networks the app runs, from the picture, as (features, soft-max) networks: copies of the
    trained heads' layers, with their weights, on the embedding network's."""
    features, outputs = [], []
    for head in heads:
        layers = head_layers(classes_num)
        feature, output = on_embeddings(embedding.output, layers)
        trained = [layer for layer in head.layers if not isinstance(layer, tf_keras.layers.InputLayer)]
        for copy, layer in zip(flat(layers), trained, strict=True):
            if type(copy) is not type(layer):
                raise RuntimeError("the speech network's head is laid out otherwise than it was trained")
            copy.set_weights(layer.get_weights())
        features.append(feature)
        outputs.append(output)
    return (tf_keras.Model(embedding.inputs, side_by_side(features, tf_keras.layers.Concatenate)),
            tf_keras.Model(embedding.inputs, side_by_side(outputs, tf_keras.layers.Average)))


def example_weights(labels, class_names):
    """How much each example counts in the heads' loss: UNKNOWN_WEIGHT for those of UNKNOWN_CLASS, else 1."""
    unknown = class_names.index(UNKNOWN_CLASS) if UNKNOWN_CLASS in class_names else -1
    return np.where(np.asarray(labels) == unknown, UNKNOWN_WEIGHT, 1.0).astype(np.float32)


class ShuffledBatches(tf_keras.utils.Sequence):
    """The training examples (an array or a PictureFile) in batches with their labels and weights, shuffled every
    epoch."""

    def __init__(self, examples, labels, weights, batch_size, rng):
        super().__init__()
        self.examples, self.labels, self.weights, self.batch_size, self.rng = examples, labels, weights, batch_size, rng
        self.order = rng.permutation(len(examples))

    def __len__(self):
        return -(-len(self.examples) // self.batch_size)

    def __getitem__(self, index):
        chosen = np.sort(self.order[index * self.batch_size:(index + 1) * self.batch_size])
        return self.examples[chosen], self.labels[chosen], self.weights[chosen]

    def on_epoch_end(self):
        self.order = self.rng.permutation(len(self.examples))


def feature_scale(features):
    """The value that FEATURE_PERCENTILE % of the training clips' features stay below, for each feature."""
    scale = np.percentile(features.reshape(len(features), -1), FEATURE_PERCENTILE, axis=0)
    scale[scale <= 0] = 1.0
    return scale.astype(np.float32)


def scaled_features(partial, scale):
    """The feature network the app runs: `partial` followed by a fixed scaling of each feature (a diagonal
    dense layer) by 1 / `scale`, larger values held at 1."""
    scaling = tf_keras.layers.Dense(len(scale), use_bias=False, trainable=False)
    outputs = tf_keras.layers.ReLU(max_value=1.0)(scaling(partial.output))
    scaling.set_weights([np.diag(1.0 / scale).astype(np.float32)])
    return tf_keras.Model(inputs=partial.inputs, outputs=outputs)


def embedded(files, embedding, into=None):
    """The embeddings of (file, label) pairs, of each clip's loudest second as the app classifies it, and their
    labels. The clips are read and their pictures made a few at a time, never all held at once; with a
    PictureFile `into` the embeddings go there, and it is returned in place of an array."""
    labels = []

    def seconds():
        for path, label in files:
            labels.append(label)
            yield loudest_second(read_wav(path))

    parts = []
    for chunk in chunks(seconds()):
        part = np.asarray(embedding.predict(spectrogram_images(chunk), batch_size=32, verbose=0))
        if into is None:
            parts.append(part)
        else:
            into.append(part)
    if into is not None:
        return into, np.array(labels)
    return (np.concatenate(parts) if parts else np.zeros((0,) + EMBEDDINGS_SHAPE, np.float32)), np.array(labels)


def engine_features(head_features, parts, scale):
    """The features the app's feature network gives for the embeddings of `parts`: the head's, scaled."""
    return np.minimum(np.maximum(predicted(head_features, parts) / scale, 0.0), 1.0)


def features_and_targets(features, labels, classes_num):
    xs = [[float(value) for value in row] for row in features.reshape(len(features), -1)]
    return xs, [one_hot_targets(label, classes_num) for label in labels]


def report_test_clips(feature_model, handle, test_files, class_names):
    """The app's accuracy on the test clips of the commands, and how many test clips of other words (those of
    UNKNOWN_CLASS) it names no command for."""
    commands = command_names(class_names)
    spoken = [(file, commands.index(class_names[label])) for file, label in test_files
              if class_names[label] != UNKNOWN_CLASS]
    others = [file for file, label in test_files if class_names[label] == UNKNOWN_CLASS]
    if spoken:
        report_test_accuracy(speech_answers(feature_model, handle, [file for file, _ in spoken], class_names),
                             [label for _, label in spoken], commands, [file for file, _ in spoken], NOTHING_HEARD)
    if others:
        rejected = speech_answers(feature_model, handle, others, class_names).count(None)
        say("No command heard in %d of %d test clips of other words (%.2f)" % (rejected, len(others),
                                                                               rejected / len(others)))


def mean_history(histories):
    """The heads' Keras histories as one, for the report: each epoch's mean over the heads that trained it."""
    return {key: [float(np.mean([history[key][epoch] for history in histories if epoch < len(history[key])]))
                  for epoch in range(max(len(history[key]) for history in histories))]
            for key in histories[0]}


def write_reports(heads, histories, class_names, handle, ys, datasets):
    """`datasets`: (name, embeddings as parts (see picture_file.predicted), labels) of each set to report."""
    if config.with_keras_report:
        from utils.report_utils import create_keras_report

        _, together = on_heads(heads)
        keras_sets = [(name, list(labels), [int(p) for p in np.argmax(predicted(together, parts), axis=1)])
                      for name, parts, labels in datasets]
        print("Save %s" % create_keras_report(KERAS_REPORT, together, mean_history(histories), keras_sets,
                                              class_names))
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, class_names, ys)


def train_models(files, class_names, model_path, engine_log, embeddings=None):
    """Trains the speech network on `files` ((file, class index) pairs; TRAIN_SHARE of them, drawn by SEED, to
    learn from, the rest to judge each epoch by), saves it and its feature network in `model_path` and trains
    the engine on the features of every recording (its progress to `engine_log`, or none). The training clips'
    embeddings go to the PictureFile `embeddings` (None: kept in memory). Returns the head networks, their Keras
    histories (dictionaries), the feature network, the engine's handle, the embeddings (as parts, see
    picture_file.predicted), labels and engine targets of the recordings, the embedding network, the heads'
    feature network and the features' scale."""
    files = list(files)
    random.Random(SEED).shuffle(files)
    cut = int(len(files) * TRAIN_SHARE)
    print("Training set size", cut)
    print("Validation set size", len(files) - cut)
    classes_num = len(class_names)

    embedding, heads = create_model(classes_num)
    say("computing the speech embeddings of %d recordings" % len(files))
    train_embeddings, train_labels = embedded(files[:cut], embedding, embeddings)
    validation_embeddings, validation_labels = embedded(files[cut:], embedding)
    weights = example_weights(train_labels, class_names)
    validation = (validation_embeddings, validation_labels, example_weights(validation_labels, class_names))
    histories = []
    for number, head in enumerate(heads, 1):
        say("training the speech network's head %d of %d: %d classes, %d epochs"
            % (number, len(heads), classes_num, config.keras_epochs))
        batches = ShuffledBatches(train_embeddings, train_labels, weights, max(config.batch_size, 1),
                                  np.random.default_rng(SEED + number - 1))
        histories.append(fit_classifier(head, batches, validation, config.keras_epochs,
                                        "speech network head %d" % number).history)

    # Every training recording, the validation part included, as the app hears it.
    heard = [(train_embeddings, None), (validation_embeddings, None)]
    labels = np.concatenate([train_labels, validation_labels])
    head_features, _ = on_heads(heads)
    scale = feature_scale(predicted(head_features, heard))
    features, whole = app_networks(embedding, heads, classes_num)
    feature_model = scaled_features(save_networks(whole, model_path, features), scale)
    save_h5(feature_model, os.path.join(model_path, FEATURE_MODEL))

    xs, ys = features_and_targets(engine_features(head_features, heard, scale), labels, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, engine_log, intervals=FEATURE_INTERVALS)
    return heads, histories, feature_model, handle, heard, labels, ys, embedding, head_features, scale


def main():
    seed_training()
    class_names = get_classes(config.train_path)
    classes_num = len(class_names)
    if classes_num < 2:
        sys.exit("%s: at least two class folders are needed, found %d." % (config.train_path, classes_num))
    test_files = sound_files(config.test_path, class_names) if os.path.isdir(config.test_path) else []
    print("Test set size", len(test_files))
    with PictureFile(EMBEDDINGS_SHAPE, PICTURE_FOLDER) as training_embeddings, \
            PictureFile(EMBEDDINGS_SHAPE, PICTURE_FOLDER) as test_embeddings:
        build(class_names, test_files, training_embeddings, test_embeddings)


def build(class_names, test_files, training_embeddings, test_embeddings):
    """Trains and saves the models and writes the reports, keeping the embeddings of the training and test clips
    in the two PictureFiles."""
    classes_num = len(class_names)
    heads, histories, feature_model, handle, heard, labels, ys, embedding, head_features, scale = train_models(
        sound_files(config.train_path, class_names), class_names, config.model_path,
        QNET_LOG if config.with_qnet_report else None, training_embeddings)

    write_json(MODEL_INFO, {"id": str(int(time.time() * 1000)), "type": "keras-with-qnet", "classes": class_names})
    save_engine(pyqnet, handle, config.model_path)
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    datasets = [("Train data", heard, labels)]
    if test_files:
        test_embeddings, test_labels = embedded(test_files, embedding, test_embeddings)
        test_parts = [(test_embeddings, None)]
        datasets.append(("Test data", test_parts, test_labels))
        # The test table feeds the report; the accuracy is the app's, from the recordings themselves.
        write_feature_table(TEST_TABLE, *features_and_targets(engine_features(head_features, test_parts, scale),
                                                              test_labels, classes_num))
        print("Save %s" % TEST_TABLE)
        report_test_clips(feature_model, handle, test_files, class_names)
    elif os.path.exists(TEST_TABLE):
        # An earlier run's table must not pass for this model's test.
        os.remove(TEST_TABLE)
    write_reports(heads, histories, class_names, handle, ys, datasets)


if __name__ == "__main__":
    main()
