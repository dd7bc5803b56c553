"""Train the face network on the cropped faces and convert it for the browser, then train the engine on its features.

Run from the project folder: python train_keras_with_qnet.py [<unused> <model name>]
"""
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True
os.environ["TF_CPP_MIN_LOG_LEVEL"] = "2"
# Keras 2 keeps the .h5 layout that the TensorFlow.js converter turns into a browser model.
os.environ["TF_USE_LEGACY_KERAS"] = "1"

import numpy as np  # noqa: E402
import splitfolders  # noqa: E402

import config  # noqa: E402
from model import create_model  # noqa: E402
from pyqnet import pyqnet  # noqa: E402
from utils.dataset_utils import (  # noqa: E402
    generate_multioutput_csv_from_dataset,
    generate_multioutput_xy_arrays_from_dataset,
    prepare_image_generator_from_directory,
    prepare_images_from_directory,
)
from utils.log_utils import say  # noqa: E402
from utils.model_files import move_into, save_engine, write_json  # noqa: E402
from utils.networks import compile_classifier, fit_classifier, fitting_batch_size, save_networks  # noqa: E402
from utils.qnet_training import QNET_LOG, TRAINING_TABLE, check_on_test_table  # noqa: E402
from utils.qnet_training import train_engine, write_engine_report  # noqa: E402
from utils.seeds import seed_training  # noqa: E402

SPLIT_RATIO = (0.9, 0.1)
SPLIT_SEED = 1337
MODEL_INFO = "model_info.json"
KERAS_REPORT = "Keras (Face classification)"
QNET_REPORT = "Q-Net (Face classification)"
# The pictures that generate_dataset.js cuts the test faces from.
TEST_SOURCES = os.path.join("images", "test")


def model_name():
    return sys.argv[2] if len(sys.argv) > 2 else "default"


def split_training_pictures():
    # The splitter adds to what it finds; start empty so that pictures of
    # classes or files removed since the last run do not train again.
    shutil.rmtree(config.train_shuffled_images_path, ignore_errors=True)
    splitfolders.ratio(config.train_images_path, output=config.train_shuffled_images_path,
                       seed=SPLIT_SEED, ratio=SPLIT_RATIO)


def pictures(path, shuffle=True, batch_size=None):
    return prepare_images_from_directory(path, config.img_height, config.img_width, batch_size or config.batch_size,
                                         shuffle=shuffle)


def convert_for_browser(folder):
    """The feature network of `folder` as a TensorFlow.js layers model beside it (model.json and its weights), as
    `tensorflowjs_converter --input_format=keras --output_format=tfjs_layers_model` writes it; converted here, since
    a converter of its own would load TensorFlow again, which takes longer than the conversion."""
    from tensorflowjs.converters.converter import convert

    convert(["--input_format=keras", "--output_format=tfjs_layers_model", os.path.join(folder, "keras_model.h5"),
             folder])


def count_pictures(path):
    return sum(len(files) for _, _, files in os.walk(path))


def test_pictures(class_names):
    """The test pictures labelled by the training classes; None without a test set of the same classes."""
    path = config.test_images_path
    if not os.path.isdir(path):
        print("No test of %s: no such folder" % path)
        return None
    try:
        return prepare_images_from_directory(path, config.img_height, config.img_width, config.batch_size,
                                             shuffle=False, class_names=class_names)
    except ValueError as error:
        print("No test of %s: %s" % (path, error))
        return None


def test_picture_source(crop):
    """The test picture that a face crop was cut from: the generator keeps its class folder and file name."""
    return os.path.join(TEST_SOURCES, os.path.relpath(crop, config.test_images_path))


def keras_dataset_predictions(model, dataset):
    labels, predictions = [], []
    for images, batch_labels in dataset:
        labels += [int(label) for label in np.asarray(batch_labels).reshape(-1)]
        predictions += [int(p) for p in np.argmax(np.asarray(model(images, training=False)), axis=1)]
    return labels, predictions


def write_reports(model, history, class_names, handle, ys, test_set):
    if config.with_keras_report:
        from utils.report_utils import create_keras_report

        datasets = [("Train data",) + keras_dataset_predictions(model, pictures(config.train_images_path, False))]
        if test_set is not None:
            datasets.append(("Test data",) + keras_dataset_predictions(model, test_set))
        print("Save %s" % create_keras_report(KERAS_REPORT, model, history, datasets, class_names))
    if config.with_qnet_report:
        write_engine_report(QNET_REPORT, handle, class_names, ys)


def main():
    seed_training()
    split_training_pictures()
    class_indices = prepare_image_generator_from_directory(
        config.train_images_path, config.img_height, config.img_width, config.batch_size).class_indices
    class_names = sorted(class_indices, key=class_indices.get)
    classes_num = len(class_names)

    train_path = os.path.join(config.train_shuffled_images_path, "train")
    batch_size = fitting_batch_size(count_pictures(train_path), config.batch_size)
    train_set = pictures(train_path, batch_size=batch_size)
    validation_set = pictures(os.path.join(config.train_shuffled_images_path, "val"), batch_size=batch_size)
    model = compile_classifier(create_model(config.img_height, config.img_width, classes_num), class_indices=True)
    say("training the face network: %d classes, batches of %d pictures, at most %d epochs"
        % (classes_num, batch_size, config.keras_epochs))
    history = fit_classifier(model, train_set, validation_set, config.keras_epochs, "the face network")

    feature_model = save_networks(model, config.model_path)
    convert_for_browser(config.model_path)

    # Every picture of the training folder, not only the split's training part.
    xs, ys = generate_multioutput_xy_arrays_from_dataset(
        pictures(config.train_images_path, shuffle=False), feature_model, classes_num)
    handle = train_engine(xs, ys, classes_num, config.qnet_epochs, QNET_LOG if config.with_qnet_report else None)

    write_json(MODEL_INFO, {
        "id": str(int(time.time() * 1000)),
        "name": model_name(),
        "type": "qnet-with-keras",
        "classes": {name: index for index, name in enumerate(class_names)},
    })
    save_engine(pyqnet, handle, config.model_path)
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))
    if not move_into(config.model_path, MODEL_INFO):
        print("File model_info.json not created.")

    test_set = test_pictures(class_names)
    check_on_test_table(handle, classes_num, None if test_set is None else (
        lambda path: generate_multioutput_csv_from_dataset(test_set, feature_model, classes_num, path)),
        class_names, None if test_set is None else [test_picture_source(crop) for crop in test_set.file_paths])
    write_reports(model, history.history, class_names, handle, ys, test_set)


if __name__ == "__main__":
    main()
