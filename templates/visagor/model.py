"""The face network: six convolution blocks, then a dense soft-max head.

The head is only there to train the blocks; the network up to its flattened
features is what the engine and the browser use.
"""
import tf_keras

BLOCK_FILTERS = (8, 8, 16, 16, 32, 32)
DROPOUT_RATE = 0.2


def create_model(img_height, img_width, classes_num):
    layers = [tf_keras.layers.Input(shape=(img_height, img_width, 3))]
    for filters in BLOCK_FILTERS:
        layers += [
            tf_keras.layers.Conv2D(filters, 3, padding="same",
                                   kernel_initializer="glorot_uniform", bias_initializer="glorot_uniform"),
            tf_keras.layers.Activation("relu"),
            tf_keras.layers.MaxPooling2D(2),
            tf_keras.layers.Dropout(DROPOUT_RATE),
        ]
    layers += [
        tf_keras.layers.Flatten(),
        tf_keras.layers.Dense(classes_num, kernel_initializer="glorot_uniform"),
        tf_keras.layers.Activation("softmax"),
    ]
    return tf_keras.Sequential(layers)


