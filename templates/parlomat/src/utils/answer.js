// The chat bot's answers: the question's topic from the question classifier,
// then one of the topic's own sentences, never a word string of its own (one
// of a few dozen words chosen at a time would often make no sentence, or an
// empty or cut-off one). The words the question shares with an answer and its
// training questions, and the classifier's features, which know every word of
// the word vectors, find the answers likest the question; the topic's
// encoder, decoder and engine then score how well each of these few follows
// from the question.
import { tensor2d, tidy } from '@tensorflow/tfjs-core';
import { jsonEngine } from './json-engine.js';
import { textResult } from './text-classifier.js';
import { CHAT_REMOVED, firstHighest, padTokens, textTokens } from './text.js';

export const NO_ANSWER = 'I have no answer for that topic yet.';
// Below this share the classifier has no clear topic: the question is on
// none of them, and a guessed topic would give a wrong answer. Chosen on
// questions apart from the training and the held-out ones
// (tests/threshold_questions.csv, 42 in-topic and 13 others): from 45 the
// in-topic questions lose their topic faster than the others gain the
// fallback, below it the others gain a topic faster. Checked again with the
// classifier trained on off-topic questions too, on that file and
// tests/practice_questions.csv (84 in-topic and 23 others): at 45 74
// in-topic questions kept their topic and 16 others got the fallback, at 40
// 75 and 12, at 50 66 and 20.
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

// How many answers, those whose training questions are likest the question,
// the decoder and the engine score: every one scored costs a decoder batch
// row and an engine run per step, which the reply waits for.
export const CANDIDATES = 3;
// What the engine's score (0 down to about -100 per step) weighs against the
// likeness (shared words and a cosine): it parts answers whose questions are about
// equally like the question, and cannot overrule a clearly likelier one.
export const ENGINE_WEIGHT = 0.001;

// The cosine of two feature vectors; 0 where either is all zeros.
export function cosine(a, b) {
  let dot = 0;
  let aa = 0;
  let bb = 0;
  for (let i = 0; i < a.length; i += 1) {
    dot += a[i] * b[i];
    aa += a[i] * a[i];
    bb += b[i] * b[i];
  }
  return aa > 0 && bb > 0 ? dot / Math.sqrt(aa * bb) : 0;
}

// Per answer, the highest cosine between the question's features and those
// of the answer's training questions; 0 where either has none.
export function likeness(asked, answerFeatures) {
  return answerFeatures.map((vectors) => (asked === null || vectors.length === 0
    ? 0 : Math.max(...vectors.map((vector) => cosine(asked, vector)))));
}

// Per answer, what the question's words (tokens) that the answer's words
// (a Set: those of its text and its training questions) also hold are worth:
// each one over the number of the topic's answers that hold it, summed in
// token order. A word that only one answer holds ("earthquakes") points to
// it, one that most hold ("what") hardly counts; the classifier's features,
// made to tell topics apart, part answers within a topic less well.
export function sharedWords(questionWords, answerWords) {
  const holders = new Map();
  for (const words of answerWords) {
    for (const word of words) holders.set(word, (holders.get(word) ?? 0) + 1);
  }
  const asked = [...new Set(questionWords)].sort((a, b) => a - b);
  return answerWords.map((words) => asked.reduce((sum, word) => (words.has(word) ? sum + 1 / holders.get(word) : sum), 0));
}

// The indices of the CANDIDATES likest answers, likest first, the earlier of
// equals first.
export function candidates(alike) {
  return alike.map((_, index) => index).sort((a, b) => alike[b] - alike[a] || a - b).slice(0, CANDIDATES);
}

// The topic's answer for a question. info: the topic's entry of models.json,
// with `answers` ({ text, tokens, questions } each); asked: the question's
// classifier features (null: no known word); answerFeatures: per answer, the
// features of its training questions; encode(tokens) -> states;
// decodeAll(sequences, states) -> per sequence, the decoder's output at each
// step (one value per hidden unit), every sequence started from the states;
// score(output) -> one score per word. The first of equal scores wins.
export function chooseAnswer(question, info, { asked, answerFeatures, encode, decodeAll, score }) {
  const { dictionary, maxlen_questions: questionLength, answers } = info;
  if (!Array.isArray(answers) || answers.length === 0) return NO_ANSWER;
  const words = textTokens(question, dictionary, CHAT_REMOVED);
  const answerWords = answers.map(({ text, questions = [] }) => new Set(
    [text, ...questions].flatMap((line) => textTokens(line, dictionary, CHAT_REMOVED))));
  const shared = sharedWords(words, answerWords);
  const alike = likeness(asked, answerFeatures).map((value, index) => shared[index] + value);
  const chosen = candidates(alike);
  const states = encode(padTokens(words, questionLength, 'post'));
  const outputs = decodeAll(chosen.map((index) => answers[index].tokens.slice(0, SCORED_STEPS)), states);
  const scores = chosen.map((index, row) => alike[index]
    + ENGINE_WEIGHT * answerScore(answers[index].tokens, outputs[row], score));
  return answers[chosen[firstHighest(scores)]].text;
}

// The classifier's pooled features of texts, as the question classifier
// reads them (tokens padded in front), in one batch: per text an array, or
// null for a text without a known word.
export function createFeatureReader({ featureModel, dictionary, sequenceLength }) {
  return (texts) => {
    const tokens = texts.map((text) => textTokens(text, dictionary, CHAT_REMOVED));
    const rows = tokens.filter((row) => row.length > 0).map((row) => padTokens(row, sequenceLength, 'pre'));
    const values = rows.length === 0 ? []
      : tidy(() => featureModel.predict(tensor2d(rows, [rows.length, sequenceLength])).arraySync());
    let next = 0;
    return tokens.map((row) => (row.length > 0 ? values[next++] : null));
  };
}

// One topic's answers from its loaded networks (TensorFlow.js layers models),
// its engine (JSON form), its models.json entry and the classifier's feature
// reader. The features of the answers' training questions are read once,
// here; the decoder takes the candidates in one batch; its tensors are freed
// once read.
export function createAnswerer({ encoder, decoder, engine, info, readFeatures }) {
  const score = jsonEngine(engine);
  const answerFeatures = (info.answers ?? []).map(({ questions = [] }) => readFeatures(questions).filter(Boolean));
  const encode = (tokens) => tidy(() => encoder.predict(tensor2d([tokens], [1, tokens.length])).map((s) => s.arraySync()[0]));
  const decodeAll = (sequences, states) => tidy(() => {
    const length = Math.max(...sequences.map((tokens) => tokens.length));
    const padded = sequences.map((tokens) => padTokens(tokens, length, 'post'));
    const [stateH, stateC] = states.map((state) => tensor2d(sequences.map(() => state)));
    const [output] = decoder.predict([tensor2d(padded, [sequences.length, length]), stateH, stateC]);
    return output.arraySync();
  });
  return (question) => chooseAnswer(question, info, {
    asked: readFeatures([question])[0], answerFeatures, encode, decodeAll, score,
  });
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
