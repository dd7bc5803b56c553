"""Text classifiers of the headline and chat bot templates: a convolution network over word embeddings
whose pooled features train the engine, its model files, its check on test texts and its reports.

The headline classes and the chat bot's question topics are trained by the
same steps; each template's script only says where its texts and classes come
from and how wide its network is. The embeddings are pretrained word vectors,
kept as they are: a word that no training text holds still lands near the
words of like meaning, so that texts in other words than the sample data's
find their class. Every text is tokenised as the apps tokenise it, and the
build's test figures come from the apps' result rule, so that the build
reports what the app will answer.
"""
import os
import time
from dataclasses import dataclass

import numpy as np

from utils.dataset_utils import write_feature_table
from utils.eval_utils import argmax
from utils.log_utils import keras_progress, say, warn
from utils.model_files import save_engine, write_json
from utils.networks import compile_classifier, save_networks
from utils.qnet_training import QNET_LOG, TEST_TABLE, TRAINING_TABLE, on_engine_grid, train_engine
from utils.qnet_training import write_engine_report
from utils.text_utils import WORD_VECTORS, app_tokens, pad, percentages, read_word_vectors

KERNEL_WIDTH = 4
VALIDATION_SPLIT = 0.1
# The fewest words of a training text whose one-word-less copies the engine learns (one_word_less_copies).
MIN_WORDS_TO_DROP = 3
# What the apps say, instead of a class, of a text in which no word is known.
NO_KNOWN_WORDS = "no known words"


@dataclass
class TextClassifierSettings:
    model_path: str
    max_features: int  # embedding rows: the padding and the first max_features - 1 words of the word vectors
    sequence_length: int
    removed: str  # the characters the app removes before splitting (text_utils.HEADLINE_REMOVED, CHAT_REMOVED)
    filters: int
    keras_epochs: int
    qnet_epochs: int
    batch_size: int
    with_keras_report: bool
    with_qnet_report: bool
    report_subject: str  # "Headline classification" names "Keras (Headline classification).pdf"
    # Equal intervals per engine input (qnet_training.train_engine); 0: grown from the training values.
    engine_intervals: int = 0
    # The engine also learns the network's outputs on copies of the training texts that miss a word
    # (one_word_less_copies).
    engine_learns_network_on_copies: bool = False


def create_text_network(embedding_rows, sequence_length, filters, classes_num):
    """The network over the word vectors `embedding_rows` (one row a token), which training leaves as they are."""
    import tf_keras

    rows, width = embedding_rows.shape
    # The vectors are set as weights, not as the layer's initializer, which
    # would copy them into the network's description (model.json) as well.
    embedding = tf_keras.layers.Embedding(rows, width, trainable=False)
    model = tf_keras.Sequential([
        tf_keras.layers.Input(shape=(sequence_length,)),
        embedding,
        tf_keras.layers.Conv1D(filters, KERNEL_WIDTH, padding="valid", kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("relu"),
        tf_keras.layers.GlobalMaxPooling1D(),
        tf_keras.layers.Dense(classes_num, kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("softmax"),
    ])
    embedding.set_weights([embedding_rows])
    return model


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


def half_precision(model):
    """Rounds every weight to half precision: the browser model stores them so (the converter's float16
    quantisation), and the engine learns from the features of the very weights the browser runs."""
    model.set_weights([np.asarray(w, dtype=np.float16).astype(np.float32) for w in model.get_weights()])


def classify_text(feature_model, compute, dictionary, text, sequence_length, removed):
    """Engine outputs for one text tokenised, padded and put on the engine's grid as the apps do it; `compute`
    evaluates the engine. None when no word of the text is known: the apps then name no class."""
    tokens = app_tokens(text, dictionary, removed)
    if not tokens:
        return None
    return compute(on_engine_grid(features_of(feature_model, [pad(tokens, sequence_length, front=True)])[0]))


def text_verdict(outputs, class_names):
    """What the apps show for a text's engine outputs: the class with the first highest percentage,
    NO_KNOWN_WORDS for a text without known words (outputs None), None when no output is positive."""
    if outputs is None:
        return NO_KNOWN_WORDS
    shares = percentages(outputs)
    return None if shares is None else class_names[argmax(shares)]


def confusion_lines(labels, verdicts, class_names):
    """A confusion matrix as text: a row per true class, a column per verdict (the classes, then the rest)."""
    columns = list(class_names) + sorted({str(v) for v in verdicts if v not in class_names})
    width = max(len(name) for name in columns + list(class_names)) + 1
    lines = [" " * width + "".join(name.rjust(width) for name in columns)]
    for name in class_names:
        counts = [sum(1 for l, v in zip(labels, verdicts) if l == name and str(v) == column) for column in columns]
        lines.append(name.ljust(width) + "".join(str(count).rjust(width) for count in counts))
    return lines


def report_verdicts(title, labels, verdicts, class_names):
    """Prints how many texts got their class, per class and in all, and the confusion matrix; returns the share."""
    right = sum(1 for label, verdict in zip(labels, verdicts) if label == verdict)
    say("%s: %d of %d right (%.3f)" % (title, right, len(labels), right / len(labels)))
    for name in class_names:
        total = sum(1 for label in labels if label == name)
        hits = sum(1 for label, verdict in zip(labels, verdicts) if label == name == verdict)
        print("  %s: %d of %d" % (name, hits, total))
    for line in confusion_lines(labels, verdicts, class_names):
        print("  " + line)
    return right / len(labels)


def engine_targets(labels, classes_num):
    return [[100.0 if k == label else 0.0 for k in range(classes_num)] for label in labels]


def even_targets(count, classes_num):
    """Targets of texts of no class: every class an even share, which the apps' least share turns away."""
    return np.full((count, classes_num), 1.0 / classes_num, dtype="float32")


def text_model_info(class_names, settings):
    return {
        "id": str(int(time.time() * 1000)),
        "type": "keras-with-qnet",
        "classes": list(class_names),
        "max_features": settings.max_features,
        "sequence_length": settings.sequence_length,
    }


def token_rows(rows, dictionary, sequence_length, removed, source):
    """(padded tokens, row) of every (class, text) row that holds a known word; the others are left out with a
    warning, since the apps name no class for them."""
    kept = []
    for number, row in enumerate(rows, start=1):
        tokens = app_tokens(row[1], dictionary, removed)
        if tokens:
            kept.append((pad(tokens, sequence_length, front=True), row))
        else:
            warn("%s: row %d: no known word in %r; left out" % (source, number, row[1]))
    return kept


def one_word_less(sequence, sequence_length):
    """The copies of a token sequence (padded in front) that each miss one of its words; none for fewer than
    MIN_WORDS_TO_DROP words, whose copies would say too little to keep their class."""
    tokens = [token for token in sequence if token != 0]
    if len(tokens) < MIN_WORDS_TO_DROP:
        return []
    return [pad(tokens[:i] + tokens[i + 1:], sequence_length, front=True) for i in range(len(tokens))]


def one_word_less_copies(x, sequence_length):
    """Every one-word-less copy of each sequence of `x`, in order. With the network's outputs on them, phrasings
    the network never saw, the engine learns more of what the network knows than from the training texts alone,
    whose own targets it keeps."""
    copies = [copy for sequence in np.asarray(x).astype(int).tolist() for copy in one_word_less(sequence,
                                                                                               sequence_length)]
    return np.asarray(copies, dtype="float32").reshape(-1, sequence_length)


def mixed_in(sequences, targets, others, other_targets):
    """The rows of both sets in one seeded order, so that the validation split, the last rows, holds both."""
    order = np.random.default_rng(0).permutation(len(sequences) + len(others))
    x = np.asarray(list(sequences) + list(others), dtype="float32")[order]
    y = np.concatenate([np.asarray(targets, dtype="float32").reshape(len(sequences), -1),
                        np.asarray(other_targets, dtype="float32").reshape(len(others), -1)])[order]
    return x, y


def train_text_classifier(pyqnet, settings, class_names, train_rows, test_rows=None, source="training texts",
                          vectors=WORD_VECTORS, unclassed=(), unclassed_source="texts of no class"):
    """Trains the network and the engine on (class, text) rows and writes every model file into model_path.

    `test_rows`, when given, are classified as the app classifies them, and go
    into the reports as the test data. `unclassed` texts belong to no class
    (questions on none of the chat bot's topics): both the network and the
    engine learn even shares of every class for them, where a text of a
    class earns its class nearly all.
    """
    classes_num = len(class_names)
    dictionary, embedding_rows = read_word_vectors(vectors, settings.max_features - 1)
    training = token_rows(train_rows, dictionary, settings.sequence_length, settings.removed, source)
    sequences = [tokens for tokens, _ in training]
    labels = class_labels([row for _, row in training], class_names, source)
    others = [tokens for tokens, _ in token_rows([(None, text) for text in unclassed], dictionary,
                                                 settings.sequence_length, settings.removed, unclassed_source)]
    if others:
        x, y = mixed_in(sequences, one_hot(labels, classes_num), others, even_targets(len(others), classes_num))
        say("%d texts of no class learn even shares" % len(others))
    else:
        x, y = np.asarray(sequences, dtype="float32"), one_hot(labels, classes_num)

    model = compile_text_network(create_text_network(embedding_rows, settings.sequence_length, settings.filters,
                                                     classes_num))
    say("training the text network: %d texts, %d classes, %d epochs" % (len(x), classes_num, settings.keras_epochs))
    history = model.fit(x, y, epochs=settings.keras_epochs, batch_size=settings.batch_size,
                        validation_split=VALIDATION_SPLIT, verbose=2,
                        callbacks=[keras_progress(settings.keras_epochs)])
    half_precision(model)
    feature_model = save_networks(model, settings.model_path)

    copies = one_word_less_copies(x, settings.sequence_length) if settings.engine_learns_network_on_copies else []
    if len(copies):
        x = np.concatenate([x, copies])
        y = np.concatenate([y, np.asarray(model(copies, training=False))])
    xs = features_of(feature_model, x)
    ys = (y * 100.0).tolist()
    handle = train_engine(xs, ys, classes_num, settings.qnet_epochs, QNET_LOG if settings.with_qnet_report else None,
                          intervals=settings.engine_intervals)
    write_json(os.path.join(settings.model_path, "model_info.json"), text_model_info(class_names, settings))
    write_json(os.path.join(settings.model_path, "dictionary.json"), dictionary)
    save_engine(pyqnet, handle, settings.model_path)
    print("Save Q-Net .csv training data to", pyqnet.save(handle, TRAINING_TABLE))

    test_set = None
    if os.path.exists(TEST_TABLE):
        os.remove(TEST_TABLE)
    if test_rows:
        compute = lambda inputs: pyqnet.compute(handle, inputs)  # noqa: E731
        verdicts = [text_verdict(classify_text(feature_model, compute, dictionary, text, settings.sequence_length,
                                               settings.removed), class_names) for _, text in test_rows]
        report_verdicts("test texts as the app names them", [label for label, _ in test_rows], verdicts,
                        class_names)
        testing = token_rows(test_rows, dictionary, settings.sequence_length, settings.removed, "test texts")
        test_x = np.asarray([tokens for tokens, _ in testing], dtype="float32")
        test_labels = class_labels([row for _, row in testing], class_names, "test texts")
        test_set = (test_x, test_labels)
        write_feature_table(TEST_TABLE, features_of(feature_model, test_x).tolist(),
                            engine_targets(test_labels, classes_num))
    write_reports(settings, model, history.history, class_names, handle,
                  (np.asarray(sequences, dtype="float32"), labels), test_set, ys)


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
