"""Text classifiers of the headline and chat bot templates: a convolution network over word embeddings
whose pooled features train the engine, its model files, its check on a test table and its reports.

The headline classes and the chat bot's question topics are trained by the
same steps; each template's script only says where its texts and classes come
from and how wide its network is.
"""
import os
import time
from dataclasses import dataclass

import numpy as np

from utils.dataset_utils import write_feature_table
from utils.log_utils import keras_progress, say
from utils.model_files import save_engine, write_json
from utils.networks import compile_classifier, save_networks
from utils.qnet_training import QNET_LOG, TRAINING_TABLE, check_on_test_table, on_engine_grid, train_engine
from utils.qnet_training import write_engine_report
from utils.text_utils import app_tokens, fit_tokenizer, kept_word_index, pad, padded_sequences

KERNEL_WIDTH = 4
VALIDATION_SPLIT = 0.1


@dataclass
class TextClassifierSettings:
    model_path: str
    max_features: int
    sequence_length: int
    embedding_dim: int
    filters: int
    keras_epochs: int
    qnet_epochs: int
    batch_size: int
    with_keras_report: bool
    with_qnet_report: bool
    report_subject: str  # "Headline classification" names "Keras (Headline classification).pdf"


def create_text_network(max_features, sequence_length, embedding_dim, filters, classes_num):
    import tf_keras

    return tf_keras.Sequential([
        tf_keras.layers.Input(shape=(sequence_length,)),
        tf_keras.layers.Embedding(max_features, embedding_dim),
        tf_keras.layers.Conv1D(filters, KERNEL_WIDTH, padding="valid", kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("relu"),
        tf_keras.layers.GlobalMaxPooling1D(),
        tf_keras.layers.Dense(classes_num, kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("softmax"),
    ])


def compile_text_network(model):
    return compile_classifier(model, class_indices=False)


def one_hot(labels, classes_num):
    targets = np.zeros((len(labels), classes_num), dtype="float32")
    targets[np.arange(len(labels)), labels] = 1.0
    return targets


def class_labels(rows, class_names, path):
    """Class indices of (class, text) rows; a class outside `class_names` is refused with its row."""
    index = {name: position for position, name in enumerate(class_names)}
    labels = []
    for number, (name, _) in enumerate(rows, start=1):
        if name not in index:
            raise ValueError("%s: row %d: class %r is none of %s" % (path, number, name, ", ".join(class_names)))
        labels.append(index[name])
    return labels


def features_of(feature_model, sequences):
    return np.asarray(feature_model(np.asarray(sequences, dtype="float32"), training=False)).reshape(len(sequences), -1)


def classify_text(feature_model, compute, dictionary, text, sequence_length, removed):
    """Engine outputs for one text tokenised, padded and put on the engine's grid as the apps do it; `compute`
    evaluates the engine."""
    tokens = pad(app_tokens(text, dictionary, removed), sequence_length, front=True)
    return compute(on_engine_grid(features_of(feature_model, [tokens])[0]))


def engine_targets(labels, classes_num):
    return [[100.0 if k == label else 0.0 for k in range(classes_num)] for label in labels]


def text_model_info(class_names, settings):
    return {
        "id": str(int(time.time() * 1000)),
        "type": "keras-with-qnet",
        "classes": list(class_names),
        "max_features": settings.max_features,
        "sequence_length": settings.sequence_length,
    }


def train_text_classifier(pyqnet, settings, class_names, train_rows, test_rows=None, source="training texts"):
    """Trains the network and the engine on (class, text) rows and writes every model file into model_path.

    `test_rows`, when given, are evaluated by the network and the engine and
    go into the reports as the test data.
    """
    classes_num = len(class_names)
    texts = [text for _, text in train_rows]
    labels = class_labels(train_rows, class_names, source)
    tokenizer = fit_tokenizer(texts, settings.max_features)
    sequences = padded_sequences(tokenizer, texts, settings.sequence_length, front=True)
    x = np.asarray(sequences, dtype="float32")
    y = one_hot(labels, classes_num)

    model = compile_text_network(create_text_network(
        settings.max_features, settings.sequence_length, settings.embedding_dim, settings.filters, classes_num))
    say("training the text network: %d texts, %d classes, %d epochs" % (len(texts), classes_num, settings.keras_epochs))
    history = model.fit(x, y, epochs=settings.keras_epochs, batch_size=settings.batch_size,
                        validation_split=VALIDATION_SPLIT, verbose=2,
                        callbacks=[keras_progress(settings.keras_epochs)])
    test_set = None
    if test_rows:
        test_texts = [text for _, text in test_rows]
        test_x = np.asarray(padded_sequences(tokenizer, test_texts, settings.sequence_length, front=True),
                            dtype="float32")
        test_labels = class_labels(test_rows, class_names, "test texts")
        test_set = (test_x, test_labels)
        evaluation = model.evaluate(test_x, one_hot(test_labels, classes_num), verbose=0)
        print("\nModel evaluation: ", evaluation)
        say("network accuracy on the test texts: %.3f" % evaluation[1])

    feature_model = save_networks(model, settings.model_path)

    xs = features_of(feature_model, sequences)
    ys = engine_targets(labels, classes_num)
    handle = train_engine(xs, ys, classes_num, settings.qnet_epochs, QNET_LOG if settings.with_qnet_report else None)
    write_json(os.path.join(settings.model_path, "model_info.json"), text_model_info(class_names, settings))
    write_json(os.path.join(settings.model_path, "dictionary.json"), kept_word_index(tokenizer))
    save_engine(pyqnet, handle, settings.model_path)
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))

    def write_test_table(path):
        test_x, test_labels = test_set
        write_feature_table(path, features_of(feature_model, test_x).tolist(), engine_targets(test_labels, classes_num))

    check_on_test_table(handle, classes_num, None if test_set is None else write_test_table)
    write_reports(settings, model, history.history, class_names, handle, (x, labels), test_set, ys)


def write_reports(settings, model, history, class_names, handle, train_set, test_set, ys):
    if not (settings.with_keras_report or settings.with_qnet_report):
        return
    if settings.with_keras_report:
        from utils.report_utils import create_keras_report

        datasets = []
        for name, dataset in (("Test data", test_set), ("Train data", train_set)):
            if dataset is not None:
                predictions = np.argmax(np.asarray(model(dataset[0], training=False)), axis=1)
                datasets.append((name, list(dataset[1]), [int(p) for p in predictions]))
        report = create_keras_report("Keras (%s)" % settings.report_subject, model, history, datasets, class_names)
        print("Save %s" % report)
    if settings.with_qnet_report:
        write_engine_report("Q-Net (%s)" % settings.report_subject, handle, class_names, ys)
