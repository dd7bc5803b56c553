"""The headline network: word embeddings, one convolution, max pooling, a dense soft-max head.

The head trains the network; the pooled 128 features are what the engine and
the browser use.
"""
from utils.text_classifier import compile_text_network, create_text_network

EMBEDDING_DIM = 32
FILTERS = 128


def create_model(max_features, sequence_length, classes_num):
    return compile_text_network(create_text_network(max_features, sequence_length, EMBEDDING_DIM, FILTERS, classes_num))
