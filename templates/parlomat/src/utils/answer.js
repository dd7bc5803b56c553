// The chat bot's answers: the question's topic from the question classifier,
// then the topic's encoder and decoder, with the topic's engine scoring each
// word over the topic's vocabulary. The answer is the topic's sentence that
// the decoder and the engine find likeliest for the question, never a word
// string of their own: one of a few dozen words chosen at a time would
// often make no sentence, or an empty or cut-off one.
import { tensor2d, tidy } from '@tensorflow/tfjs-core';
import { jsonEngine } from './json-engine.js';
import { textResult } from './text-classifier.js';
import { CHAT_REMOVED, firstHighest, padTokens, textTokens } from './text.js';

export const NO_ANSWER = 'I have no answer for that topic yet.';
// Below this share the classifier has no clear topic: the question is on
// none of them, and a guessed topic would give a wrong answer. Chosen on
// questions apart from the training and the held-out ones
// (tests/threshold_questions.csv): the shipped classifier gives most of
// their in-topic questions 45 or more and most others less.
export const MIN_TOPIC_SHARE = 45;

// The reply to a question on no known topic (predict_with_qnet.py, fallback).
export function fallback(classNames) {
  const topics = classNames.length > 1
    ? `${classNames.slice(0, -1).join(', ')} or ${classNames[classNames.length - 1]}`
    : classNames.join('');
  return `Sorry, I do not know about that. You can ask me about ${topics}.`;
}

// The answer steps that are scored: the first words tell a topic's answers
// apart, and every step scored costs a decoder step and an engine run per
// answer, which the reply waits for.
export const SCORED_STEPS = 6;

// How well an answer's tokens (start ... end) follow from the decoder's
// outputs at each of its first SCORED_STEPS steps: per step, the engine's
// score of the next token less the best score of that step (0 where the
// token is the engine's own choice), averaged over the steps.
export function answerScore(tokens, outputs, score) {
  const steps = Math.min(tokens.length - 1, SCORED_STEPS);
  let sum = 0;
  for (let step = 0; step < steps; step += 1) {
    const scores = score(outputs[step]);
    sum += scores[tokens[step + 1]] - scores[firstHighest(scores)];
  }
  return sum / Math.max(steps, 1);
}

// The topic's answer for a question. info: the topic's entry of models.json,
// with `answers` ({ text, tokens } each); encode(tokens) -> states;
// decodeAll(sequences, states) -> per sequence, the decoder's output at each
// step (one value per hidden unit), every sequence started from the states;
// score(output) -> one score per word. The first of equal scores wins.
export function chooseAnswer(question, info, { encode, decodeAll, score }) {
  const { dictionary, maxlen_questions: questionLength, answers } = info;
  if (!Array.isArray(answers) || answers.length === 0) return NO_ANSWER;
  const states = encode(padTokens(textTokens(question, dictionary, CHAT_REMOVED), questionLength, 'post'));
  const outputs = decodeAll(answers.map(({ tokens }) => tokens.slice(0, SCORED_STEPS)), states);
  const scores = answers.map(({ tokens }, index) => answerScore(tokens, outputs[index], score));
  return answers[firstHighest(scores)].text;
}

// One topic's answers from its loaded networks (TensorFlow.js layers models),
// its engine (JSON form) and its models.json entry. The decoder takes every
// answer of the topic in one batch; its tensors are freed once read.
export function createAnswerer({ encoder, decoder, engine, info }) {
  const score = jsonEngine(engine);
  const encode = (tokens) => tidy(() => encoder.predict(tensor2d([tokens], [1, tokens.length])).map((s) => s.arraySync()[0]));
  const decodeAll = (sequences, states) => tidy(() => {
    const length = Math.max(...sequences.map((tokens) => tokens.length));
    const padded = sequences.map((tokens) => padTokens(tokens, length, 'post'));
    const [stateH, stateC] = states.map((state) => tensor2d(sequences.map(() => state)));
    const [output] = decoder.predict([tensor2d(padded, [sequences.length, length]), stateH, stateC]);
    return output.arraySync();
  });
  return (question) => chooseAnswer(question, info, { encode, decodeAll, score });
}

// The reply to a question: { classificationResult, topic, answer }.
// classify(text) gives the classifier's engine outputs (null: no known
// word); answerers maps a topic to its answerer. A question without a clear
// topic gets the fallback sentence and the topic null.
export function replyTo(question, { classify, classNames, answerers }) {
  const classification = textResult(classify(question), classNames);
  if (classification.index < 0 || classification.score < MIN_TOPIC_SHARE) {
    return { classificationResult: classification, topic: null, answer: fallback(classNames) };
  }
  const topic = classification.objectClass;
  const answerer = answerers[topic];
  return { classificationResult: classification, topic, answer: answerer ? answerer(question) : NO_ANSWER };
}
