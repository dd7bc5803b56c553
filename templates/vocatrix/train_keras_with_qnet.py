"""Train the spectrogram network on the spoken commands, then the engine on its features.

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
from utils.networks import compile_classifier, fit_classifier, save_networks  # noqa: E402
from utils.qnet_training import QNET_LOG, TEST_TABLE, TRAINING_TABLE, train_engine, write_engine_report  # noqa: E402
from utils.seeds import seed_training  # noqa: E402
from utils.sound_evaluation import loudest_second, report_test_accuracy  # noqa: E402
from utils.spectrogram_utils import (  # noqa: E402
    IMAGE_SIZE, hz_to_mel, mel_band_edges, read_wav, sound_files, spectrogram_images)
from classify_clips import FEATURE_MODEL, NOTHING_HEARD, UNKNOWN_CLASS, command_names, speech_answers  # noqa: E402
from picture_file import PictureFile, chunks, predicted  # noqa: E402

TRAIN_SHARE = 0.9
# The split, the varied copies and the network's starting weights are drawn
# the same on every run, so that a build can be repeated.
SEED = 1337
BLOCK_FILTERS = (16, 32, 64, 64, 32)
# Each training clip is also learnt as this many varied copies: the word
# moved in time and other background noise, as recordings of people differ.
# Trained without some of the training voices, the network named 0.68 of
# their words with one copy and 0.66 with two, which took a third longer.
VARIED_COPIES = 1
LARGEST_SHIFT = 0.15
NOISE_SNR_DB = (10.0, 40.0)
# While the network learns, each picture hides a band of frequencies and a
# stretch of time of up to this many of its 64 rows and columns, drawn anew
# every epoch, so that no one part of a word decides it.
LARGEST_MASK = 8
# Each picture is also warped along its mel bands into the picture of the
# same sound with its frequencies up to this share higher or lower (see
# warped), drawn anew every epoch: a longer or shorter vocal tract moves a
# voice's formants so, which is much of what sets one speaker apart from
# another.
LARGEST_WARP = 0.2
# Settings are compared on four sets of training voices kept out of training:
# the mean share of their commands named right, and of their other words
# given no command, by voice_validation.py --splits A,B,C,D (one set alone
# has ranked two networks in opposite orders).
# The picture was the spectrogram of linear frequencies (129 bins scaled to
# 64 rows) with these settings otherwise: 0.634 and 0.308. There the range
# below 1 kHz, where the first two formants tell the vowels apart, took 8 of
# the 64 rows, and the details of a voice above it the rest. Nothing tried
# on it moved the commands beyond what one seed's runs differ by: the
# picture standardised by the network, speed changes of the varied copies,
# more epochs, wider warps and masks, more clips of more voices (0.649 and
# 0.416, and a build too slow). The network's own soft-max named as many of
# the kept-out commands as the engine on its features, so what new voices
# missed was in the picture. In 64 mel bands: 0.665 and 0.314. Each band
# less its mean over the second, which takes away much of what a voice and
# a room colour every sound with: 0.679 and 0.366. The warp was a stretch of
# the rows, made for linear frequencies; on the mel bands it moved the high
# ones far more than formants move. Warped as the mel bands move instead (a
# stretch of the low bands, a shift of the high ones): 0.694 and 0.373; with
# a lower floor under the logarithms (see LOG_FLOOR) 0.702 and 0.365. These
# settings run again, their warp's positions computed another way (which
# changed them by rounding alone): 0.663 and 0.384, better on every set than
# the linear picture still, but a spread that the choices below lie within.
# Not taken: a warp of up to 30 % (0.668 and 0.412), a stretch of up to 10 %
# (0.663 and 0.377), masks of up to 12 bands and frames (0.646 and 0.367),
# the bands smoothed to their first 24 cepstral coefficients, which takes
# the voice's pitch out of them (0.636 and 0.323).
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
# Where the build keeps the pictures of the training and test clips while it works on them.
PICTURE_FOLDER = "cache"
PICTURE_SHAPE = (IMAGE_SIZE, IMAGE_SIZE, 1)
KERAS_REPORT = "Keras (Speech commands classification)"
QNET_REPORT = "Q-Net (Speech commands classification)"


def create_model(classes_num):
    """Five convolution blocks on the 64 x 64 spectrogram, flattened to 2 x 2 x 32 = 128 features, and a soft-max head.

    The middle blocks are wide (64 filters): with 16 to 32 the network named
    the words of the training voices well but those of new voices far worse.
    Each convolution's outputs are normalised over the batch before their
    rectifier, and the first block, where the picture is largest and costs
    most, has 16 filters: so the network learns in about half the time.
    Trained without the voices en-gb-scotland, rms and ked_diphone, it named
    0.68 of their commands, the earlier one (32 filters first, no
    normalisation, two varied copies) 0.62; without slt (flite and festival),
    en-gb-x-rp and awb 0.59 against 0.65. The features are dropped at random
    while the head learns, so that it leans on many of them rather than a few
    that happen to part the training voices.
    """
    layers = [tf_keras.layers.Input(shape=(IMAGE_SIZE, IMAGE_SIZE, 1))]
    for filters in BLOCK_FILTERS:
        layers += [
            tf_keras.layers.Conv2D(filters, 3, padding="same", use_bias=False, kernel_initializer="glorot_uniform"),
            tf_keras.layers.BatchNormalization(),
            tf_keras.layers.Activation("relu"),
            tf_keras.layers.MaxPooling2D(2),
        ]
    layers += [
        tf_keras.layers.Flatten(),
        tf_keras.layers.Dropout(0.3),
        tf_keras.layers.Dense(classes_num, kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("softmax"),
    ]
    return compile_classifier(tf_keras.Sequential(layers), class_indices=True)


def varied(samples, rng):
    """The clip with its sound moved by up to LARGEST_SHIFT seconds and white noise added below its peak."""
    shift = int(rng.integers(-LARGEST_SHIFT * len(samples), LARGEST_SHIFT * len(samples) + 1))
    moved = np.zeros_like(samples)
    if shift >= 0:
        moved[shift:] = samples[:len(samples) - shift]
    else:
        moved[:shift] = samples[-shift:]
    peak = float(np.max(np.abs(samples))) or 1.0
    noise_level = peak * 10.0 ** (-rng.uniform(*NOISE_SNR_DB) / 20.0)
    return (moved + rng.normal(0.0, noise_level, len(samples))).astype(np.float32)


def warp_sources(factor):
    """Where along a picture's mel bands (as a fractional column) each band's peak frequency divided by `factor`
    lies: the column each column of a picture of a voice with its formants `factor` times as high takes its
    value from. Frequencies beyond the lowest or the highest band take that band's value."""
    peaks = mel_band_edges()[1:-1]
    positions = hz_to_mel(peaks / factor)
    return np.clip((positions - hz_to_mel(peaks[0])) / (hz_to_mel(peaks[1]) - hz_to_mel(peaks[0])), 0, IMAGE_SIZE - 1)


def warped(picture, factor):
    """The picture (time x mel bands x 1) of the same sound with every frequency `factor` times as high
    (see warp_sources), interpolated linearly between bands. On the mel scale that is a stretch of the low bands,
    which lie about evenly in Hz, and a shift of the high ones, which lie about evenly in the logarithm of Hz."""
    source = warp_sources(factor)
    low = np.floor(source).astype(int)
    high = np.minimum(low + 1, IMAGE_SIZE - 1)
    weight = (source - low)[None, :, None]
    return picture[:, low] * (1 - weight) + picture[:, high] * weight


class MaskedBatches(tf_keras.utils.Sequence):
    """The training pictures in batches, shuffled every epoch, each warped along its frequencies (see
    LARGEST_WARP) and with a random band of frequencies and stretch of time set to its lowest value."""

    def __init__(self, images, labels, batch_size, rng):
        super().__init__()
        self.images, self.labels, self.batch_size, self.rng = images, labels, batch_size, rng
        self.order = rng.permutation(len(images))

    def __len__(self):
        return -(-len(self.images) // self.batch_size)

    def __getitem__(self, index):
        chosen = self.order[index * self.batch_size:(index + 1) * self.batch_size]
        batch = self.images[chosen].copy()
        for picture in batch:
            picture[:] = warped(picture, self.rng.uniform(1 - LARGEST_WARP, 1 + LARGEST_WARP))
            low = picture.min()
            for axis in (0, 1):
                width = int(self.rng.integers(0, LARGEST_MASK + 1))
                start = int(self.rng.integers(0, IMAGE_SIZE - width + 1))
                if axis == 0:
                    picture[start:start + width] = low
                else:
                    picture[:, start:start + width] = low
        return batch, self.labels[chosen]

    def on_epoch_end(self):
        self.order = self.rng.permutation(len(self.images))


def scaled_features(partial, parts):
    """The feature network the app runs: `partial` followed by a fixed scaling of each feature (a diagonal
    dense layer) to 0 .. 1 on the training pictures `parts` (see picture_file.predicted), larger values held at 1."""
    features = predicted(partial, parts)
    features = features.reshape(len(features), -1)
    scale = np.percentile(features, FEATURE_PERCENTILE, axis=0)
    scale[scale <= 0] = 1.0
    scaling = tf_keras.layers.Dense(features.shape[1], use_bias=False, trainable=False)
    outputs = tf_keras.layers.ReLU(max_value=1.0)(scaling(partial.output))
    scaling.set_weights([np.diag(1.0 / scale).astype(np.float32)])
    return tf_keras.Model(inputs=partial.inputs, outputs=outputs)


def spectrograms(files, rng=None, into=None):
    """Pictures and labels of (file, label) pairs: of each clip's loudest second, as the app classifies it, and
    with a random generator `rng` also of VARIED_COPIES varied copies of it. The clips are read as the pictures
    are made, a few at a time, never all held at once; with a PictureFile `into` the pictures go there too, and
    it is returned in place of an array."""
    labels = []

    def clips():
        for path, label in files:
            second = loudest_second(read_wav(path))
            copies = [second] + ([varied(second, rng) for _ in range(VARIED_COPIES)] if rng is not None else [])
            labels.extend([label] * len(copies))
            yield from copies

    if into is None:
        return spectrogram_images(clips()), np.array(labels)
    for chunk in chunks(clips()):
        into.append(spectrogram_images(chunk))
    return into, np.array(labels)


def features_and_targets(feature_model, parts, labels, classes_num):
    features = predicted(feature_model, parts, batch_size=max(config.batch_size, 1))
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


def write_reports(model, history, class_names, handle, ys, datasets):
    """`datasets`: (name, pictures as parts (see picture_file.predicted), labels) of each set to report."""
    if config.with_keras_report:
        from utils.report_utils import create_keras_report

        keras_sets = [(name, list(labels), [int(p) for p in np.argmax(predicted(model, parts), axis=1)])
                      for name, parts, labels in datasets]
        print("Save %s" % create_keras_report(KERAS_REPORT, model, history, keras_sets, class_names))
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, class_names, ys)


def train_models(files, class_names, model_path, engine_log, pictures=None):
    """Trains the spectrogram network on `files` ((file, class index) pairs; TRAIN_SHARE of them, drawn by SEED,
    to learn from, the rest to judge each epoch by), saves it and its feature network in `model_path` and trains
    the engine on the features of every recording (its progress to `engine_log`, or none). The training pictures
    go to the PictureFile `pictures` (None: kept in memory). Returns the network, its Keras history, the feature
    network, the engine's handle, and the pictures (as parts, see picture_file.predicted), labels and engine
    targets of the recordings."""
    files = list(files)
    random.Random(SEED).shuffle(files)
    cut = int(len(files) * TRAIN_SHARE)
    print("Training set size", cut)
    print("Validation set size", len(files) - cut)
    classes_num = len(class_names)

    say("computing the spectrograms of %d recordings and %d varied copies" % (len(files), cut * VARIED_COPIES))
    train_images, train_labels = spectrograms(files[:cut], np.random.default_rng(SEED), pictures)
    validation_images, validation_labels = spectrograms(files[cut:])
    model = create_model(classes_num)
    say("training the spectrogram network: %d classes, %d epochs" % (classes_num, config.keras_epochs))
    batches = MaskedBatches(train_images, train_labels, max(config.batch_size, 1), np.random.default_rng(SEED))
    history = fit_classifier(model, batches, (validation_images, validation_labels), config.keras_epochs,
                             "spectrogram network")

    # Every training recording, the validation part included, as the app hears it.
    heard = [(train_images, range(0, len(train_images), VARIED_COPIES + 1)), (validation_images, None)]
    labels = np.concatenate([train_labels[::VARIED_COPIES + 1], validation_labels])
    feature_model = scaled_features(save_networks(model, model_path), heard)
    save_h5(feature_model, os.path.join(model_path, FEATURE_MODEL))

    xs, ys = features_and_targets(feature_model, heard, labels, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, engine_log, intervals=FEATURE_INTERVALS)
    return model, history, feature_model, handle, heard, labels, ys


def main():
    seed_training()
    class_names = get_classes(config.train_path)
    classes_num = len(class_names)
    if classes_num < 2:
        sys.exit("%s: at least two class folders are needed, found %d." % (config.train_path, classes_num))
    test_files = sound_files(config.test_path, class_names) if os.path.isdir(config.test_path) else []
    print("Test set size", len(test_files))
    with PictureFile(PICTURE_SHAPE, PICTURE_FOLDER) as training_pictures, \
            PictureFile(PICTURE_SHAPE, PICTURE_FOLDER) as test_pictures:
        build(class_names, test_files, training_pictures, test_pictures)


def build(class_names, test_files, training_pictures, test_pictures):
    """Trains and saves the models and writes the reports, keeping the pictures of the training and test clips
    in the two PictureFiles."""
    classes_num = len(class_names)
    model, history, feature_model, handle, heard, labels, ys = train_models(
        sound_files(config.train_path, class_names), class_names, config.model_path,
        QNET_LOG if config.with_qnet_report else None, training_pictures)

    write_json(MODEL_INFO, {"id": str(int(time.time() * 1000)), "type": "keras-with-qnet", "classes": class_names})
    save_engine(pyqnet, handle, config.model_path)
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    datasets = [("Train data", heard, labels)]
    if test_files:
        test_images, test_labels = spectrograms(test_files, into=test_pictures)
        test_parts = [(test_images, None)]
        datasets.append(("Test data", test_parts, test_labels))
        # The test table feeds the report; the accuracy is the app's, from the recordings themselves.
        write_feature_table(TEST_TABLE, *features_and_targets(feature_model, test_parts, test_labels, classes_num))
        print("Save %s" % TEST_TABLE)
        report_test_clips(feature_model, handle, test_files, class_names)
    elif os.path.exists(TEST_TABLE):
        # An earlier run's table must not pass for this model's test.
        os.remove(TEST_TABLE)
    write_reports(model, history.history, class_names, handle, ys, datasets)


if __name__ == "__main__":
    main()
