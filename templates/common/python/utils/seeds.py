"""The one seed of every random choice a training makes, so that two builds of a project give the same models.

Python's `random`, NumPy and TensorFlow (weight initialisation, dropout,
dataset shuffles) all start from SEED, and TensorFlow runs its operations in
a fixed order. The engine orders its patterns from a seed of its own and the
dataset generators from theirs (utils/seeded-random.js).
"""
SEED = 1337


def seed_training(seed=SEED):
    """Seeds Python, NumPy and TensorFlow and makes TensorFlow's operations deterministic; call it before any
    random choice, network or dataset is made."""
    import tensorflow as tf
    import tf_keras

    tf_keras.utils.set_random_seed(seed)
    tf.config.experimental.enable_op_determinism()
