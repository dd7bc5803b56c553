// The chat bot's answers: the question's topic from the question classifier,
// then the topic's encoder and decoder, with the topic's engine choosing one
// word per step over the topic's vocabulary.
import { tensor2d } from '@tensorflow/tfjs-core';
import { jsonEngine } from './json-engine.js';
import { classificationResult } from './result-interpretation.js';
import { CHAT_REMOVED, firstHighest, padTokens, textTokens } from './text.js';

export const NO_RESULT = 'no result';
export const NO_ANSWER = 'I have no answer for that topic';

// The answer loop on one topic. info: the topic's entry of models.json;
// encode(tokens) -> states; step(token, states) -> { output, states } with
// output one value per hidden unit; score(output) -> one score per word.
// Stops at the word "end", at index 0, or once the answer holds more words
// than maxlen_answers; never runs more steps than that, so a model whose
// engine names indices outside the vocabulary cannot loop for ever.
export function answerWords(question, info, { encode, step, score }) {
  const { dictionary, maxlen_questions: questionLength, maxlen_answers: answerLength } = info;
  if (!Object.hasOwn(dictionary, 'start')) throw new Error(`topic ${info.name}: the vocabulary has no "start"`);
  const words = new Map(Object.entries(dictionary).map(([word, index]) => [index, word]));
  let states = encode(padTokens(textTokens(question, dictionary, CHAT_REMOVED), questionLength, 'post'));
  let token = dictionary.start;
  const said = [];
  for (let steps = 0; steps <= answerLength; steps += 1) {
    const next = step(token, states);
    states = next.states;
    token = firstHighest(score(next.output));
    const word = words.get(token);
    if (token === 0 || word === 'end') break;
    if (word !== undefined) said.push(word);
    if (said.length > answerLength) break;
  }
  return said.join(' ');
}

// One topic's answers from its loaded networks (TensorFlow.js layers models),
// its engine (JSON form) and its models.json entry. Every tensor of a step is
// freed once the next step has what it needs.
export function createAnswerer({ encoder, decoder, engine, info }) {
  const score = jsonEngine(engine);
  const encode = (tokens) => {
    const input = tensor2d([tokens], [1, tokens.length]);
    const states = encoder.predict(input);
    input.dispose();
    return states;
  };
  const step = (token, states) => {
    const input = tensor2d([[token]], [1, 1]);
    const [output, stateH, stateC] = decoder.predict([input, ...states]);
    const values = Array.from(output.dataSync());
    input.dispose();
    output.dispose();
    states.forEach((state) => state.dispose());
    return { output: values, states: [stateH, stateC] };
  };
  return (question) => {
    let last = [];
    const answer = answerWords(question, info, {
      encode,
      step: (token, states) => {
        const next = step(token, states);
        last = next.states;
        return next;
      },
      score,
    });
    last.forEach((state) => state.dispose());
    return answer;
  };
}

// The reply to a question: { classificationResult, answer }. classify(text)
// gives the classifier's engine outputs; answerers maps a topic to its answerer.
export function replyTo(question, { classify, classNames, answerers }) {
  const classification = classificationResult(classify(question), classNames);
  if (classification.index < 0) return { classificationResult: classification, answer: NO_RESULT };
  const answerer = answerers[classification.objectClass];
  return { classificationResult: classification, answer: answerer ? answerer(question) : NO_ANSWER };
}
