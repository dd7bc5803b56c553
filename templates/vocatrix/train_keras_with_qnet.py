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
from utils.log_utils import keras_progress, say  # noqa: E402
from utils.model_files import move_into, save_engine, write_json  # noqa: E402
from utils.networks import compile_classifier, save_networks  # noqa: E402
from utils.qnet_training import QNET_LOG, TRAINING_TABLE, check_on_test_table  # noqa: E402
from utils.qnet_training import train_engine, write_engine_report  # noqa: E402
from utils.seeds import seed_training  # noqa: E402
from utils.spectrogram_utils import IMAGE_SIZE, read_wav, sound_files, spectrogram_image  # noqa: E402

TRAIN_SHARE = 0.9
# The split is drawn the same on every run, so that a build can be repeated
# (the network's own seeds: utils/seeds.py).
SEED = 1337
BLOCK_FILTERS = (16, 16, 16, 32, 32)
MODEL_INFO = "model_info.json"
KERAS_REPORT = "Keras (Speech commands classification)"
QNET_REPORT = "Q-Net (Speech commands classification)"


def create_model(classes_num):
    """Five convolution blocks on the 64 x 64 spectrogram, flattened to 2 x 2 x 32 = 128 features, and a soft-max head.

    The blocks' biases start at zero and no block drops units: the spectrogram
    values are small, so biases drawn as large as the weights leave most units
    dead, and with a few hundred recordings and three epochs the network then
    learned nothing (it stayed near chance on the sample data).
    """
    layers = [tf_keras.layers.Input(shape=(IMAGE_SIZE, IMAGE_SIZE, 1))]
    for filters in BLOCK_FILTERS:
        layers += [
            tf_keras.layers.Conv2D(filters, 3, padding="same", kernel_initializer="glorot_uniform"),
            tf_keras.layers.Activation("relu"),
            tf_keras.layers.MaxPooling2D(2),
        ]
    layers += [
        tf_keras.layers.Flatten(),
        tf_keras.layers.Dense(classes_num, kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("softmax"),
    ]
    return compile_classifier(tf_keras.Sequential(layers), class_indices=True)


def spectrograms(files):
    """Pictures and labels of (file, label) pairs."""
    images = np.stack([spectrogram_image(read_wav(path)) for path, _ in files])
    return images, np.array([label for _, label in files])


def features_and_targets(feature_model, images, labels, classes_num):
    features = np.asarray(feature_model.predict(images, batch_size=max(config.batch_size, 1), verbose=0))
    xs = [[float(value) for value in row] for row in features.reshape(len(images), -1)]
    return xs, [one_hot_targets(label, classes_num) for label in labels]


def write_reports(model, history, class_names, handle, ys, datasets):
    if config.with_keras_report:
        from utils.report_utils import create_keras_report

        keras_sets = [(name, list(labels), [int(p) for p in np.argmax(model.predict(images, verbose=0), axis=1)])
                      for name, images, labels in datasets]
        print("Save %s" % create_keras_report(KERAS_REPORT, model, history, keras_sets, class_names))
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, class_names, ys)


def main():
    seed_training()
    class_names = get_classes(config.train_path)
    classes_num = len(class_names)
    if classes_num < 2:
        sys.exit("%s: at least two class folders are needed, found %d." % (config.train_path, classes_num))
    files = sound_files(config.train_path, class_names)
    random.Random(SEED).shuffle(files)
    cut = int(len(files) * TRAIN_SHARE)
    print("Training set size", cut)
    print("Validation set size", len(files) - cut)
    test_files = sound_files(config.test_path, class_names) if os.path.isdir(config.test_path) else []
    print("Test set size", len(test_files))

    say("computing the spectrograms of %d recordings" % (len(files) + len(test_files)))
    images, labels = spectrograms(files)
    model = create_model(classes_num)
    say("training the spectrogram network: %d classes, %d epochs" % (classes_num, config.keras_epochs))
    history = model.fit(images[:cut], labels[:cut], validation_data=(images[cut:], labels[cut:]),
                        batch_size=max(config.batch_size, 1), epochs=config.keras_epochs, verbose=2,
                        callbacks=[keras_progress(config.keras_epochs)])

    feature_model = save_networks(model, config.model_path)

    # Every training recording, the validation part included.
    xs, ys = features_and_targets(feature_model, images, labels, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, QNET_LOG if config.with_qnet_report else None)

    write_json(MODEL_INFO, {"id": str(int(time.time() * 1000)), "type": "keras-with-qnet", "classes": class_names})
    save_engine(pyqnet, handle, config.model_path)
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    datasets = [("Train data", images, labels)]
    write_test_table = None
    if test_files:
        test_images, test_labels = spectrograms(test_files)
        datasets.append(("Test data", test_images, test_labels))

        def write_test_table(path):
            write_feature_table(path, *features_and_targets(feature_model, test_images, test_labels, classes_num))
            print("Save %s" % path)
    check_on_test_table(handle, classes_num, write_test_table)
    write_reports(model, history.history, class_names, handle, ys, datasets)


if __name__ == "__main__":
    main()
