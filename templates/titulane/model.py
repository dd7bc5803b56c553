"""The headline network: pretrained word vectors, one convolution, max pooling, a dense soft-max head.

The head trains the network; the pooled 128 features are what the engine and
the browser use.
"""
from utils.text_classifier import compile_text_network, create_text_network

FILTERS = 128


def create_model(embedding_rows, sequence_length, classes_num):
    return compile_text_network(create_text_network(embedding_rows, sequence_length, FILTERS, classes_num))
