"""The chat bot's networks: the question classifier, and per topic an encoder and a decoder of LSTM units.

The classifier's pooled 256 features (over pretrained word vectors), and the
decoder's outputs at every answer step, are what the engine learns from; the
browser runs the same networks and the engine models.
"""
import tf_keras

# 256 filters tell the topics of new phrasings apart better than 128 (on tests/threshold_questions.csv:
# 35 of 42 in-topic questions and 7 of 13 others right at the share of 45 %, against 32 and 3).
CLASSIFIER_FILTERS = 256
# The question classifier's epochs are fixed (batch_size sets its batches); keras_epochs sets the topic
# networks'. Epochs of 16 questions learn the topics better than epochs of single questions; with the
# off-topic questions in, 50 epochs did as well as 100 on tests/threshold_questions.csv and
# tests/practice_questions.csv (84 in-topic and 23 other questions; at the share of 45 %: 74 and 16 right,
# against 72 and 15), in half the time.
CLASSIFIER_EPOCHS = 50
# Besides the training questions' targets, the classifier's engine learns the network's outputs on copies of
# those questions that each miss a word: from the training questions alone it fitted them and named a wrong
# topic for new phrasings that the network named right. It keeps 8 equal intervals per feature. On
# tests/threshold_questions.csv and tests/practice_questions.csv (84 in-topic, 23 other questions), from one
# trained network, at the share of 45 %: 75 in-topic questions got their topic, 1 another topic, and 20 others
# the fallback, against 74, 5 and 16 from the training questions alone with 16 intervals (with the copies and
# 16 intervals: 76, 3 and 15; 12 intervals: 74, 2 and 15). Learning the network's outputs on the training
# questions too did a little better there (77, 0 and 20) but gave a topic to questions of off_topic.txt that
# the network does not fit.
CLASSIFIER_ENGINE_INTERVALS = 8
CLASSIFIER_ENGINE_LEARNS_COPIES = True
# The batch size of the question classifier's epochs when config.py names none: the module's own default.
CLASSIFIER_BATCH_SIZE = 1
# A topic network learns all conversations of its topic in one batch per epoch,
# with a learning rate to match: the same epochs as one conversation per step
# would take, in a twelfth of the time on a dozen conversations.
ANSWER_LEARNING_RATE = 0.01


def cpu_lstm(units, **options):
    """An LSTM layer whose training graph holds the plain loop alone. Keras otherwise adds, to every graph that
    calls it, a second form for graphics cards and the code to choose between them; tracing those took a third
    of the topic networks' training time on this machine's two cores, with the same weights learnt (the
    loop runs on the CPU either way). The saved layer is an ordinary LSTM."""
    lstm = tf_keras.layers.LSTM(units, **options)
    lstm._could_use_gpu_kernel = False
    return lstm


class AnswerNetworks:
    """The sequence-to-sequence network of one topic and the three networks cut from it.

    `model` trains (question and answer tokens in, the next answer word out);
    `partial` stops at the decoder's LSTM outputs and states; `encoder` turns a
    question into the decoder's first states; `decoder` makes one step of an
    answer from a token and the states.
    """

    def __init__(self, vocabulary_size, answer_vocabulary_size, embedding_dim, maxlen_questions):
        layers = tf_keras.layers
        questions = layers.Input(shape=(maxlen_questions,), name="question_tokens")
        encoded = layers.Embedding(vocabulary_size, embedding_dim)(questions)
        _, state_h, state_c = cpu_lstm(embedding_dim, return_state=True)(encoded)

        # Any answer length: the browser feeds the decoder one token at a time.
        answers = layers.Input(shape=(None,), name="answer_tokens")
        # The decoder reads and scores answer words only, which come first in the topic's word index.
        decoded = layers.Embedding(answer_vocabulary_size, embedding_dim)(answers)
        decoder_lstm = cpu_lstm(embedding_dim, return_state=True, return_sequences=True)
        sequence, decoder_h, decoder_c = decoder_lstm(decoded, initial_state=[state_h, state_c])
        words = layers.Dense(answer_vocabulary_size, activation="softmax")(sequence)

        self.model = tf_keras.Model([questions, answers], words)
        self.model.compile(optimizer=tf_keras.optimizers.Adam(ANSWER_LEARNING_RATE), loss="categorical_crossentropy",
                           metrics=["accuracy"])
        self.partial = tf_keras.Model([questions, answers], [sequence, decoder_h, decoder_c])

        self.encoder = tf_keras.Model(questions, [state_h, state_c])
        state_inputs = [layers.Input(shape=(embedding_dim,), name="state_h"),
                        layers.Input(shape=(embedding_dim,), name="state_c")]
        step, step_h, step_c = decoder_lstm(decoded, initial_state=state_inputs)
        self.decoder = tf_keras.Model([answers] + state_inputs, [step, step_h, step_c])
        for network in (self.encoder, self.decoder):
            network.compile(optimizer=tf_keras.optimizers.Adam(), loss="categorical_crossentropy")
