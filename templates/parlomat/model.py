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
# networks'. 100 epochs of 16 questions learn the topics better than 30 of single questions, in a third of the time.
CLASSIFIER_EPOCHS = 100
# A topic network learns all conversations of its topic in one batch per epoch,
# with a learning rate to match: the same epochs as one conversation per step
# would take, in a twelfth of the time on a dozen conversations.
ANSWER_LEARNING_RATE = 0.01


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
        _, state_h, state_c = layers.LSTM(embedding_dim, return_state=True)(encoded)

        # Any answer length: the browser feeds the decoder one token at a time.
        answers = layers.Input(shape=(None,), name="answer_tokens")
        # The decoder reads and scores answer words only, which come first in the topic's word index.
        decoded = layers.Embedding(answer_vocabulary_size, embedding_dim)(answers)
        decoder_lstm = layers.LSTM(embedding_dim, return_state=True, return_sequences=True)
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
