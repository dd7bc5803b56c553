// A text classifier of the text apps: tokens padded in front, the feature
// network's pooled features, the engine's outputs. Takes loaded models, so
// that the worker (from URLs) and the Node tests (from files) share it.
import { tensor2d, tidy } from '@tensorflow/tfjs-core';
import { evaluateEngine } from './engine.js';
import { classificationResult } from './result-interpretation.js';
import { padTokens, textTokens } from './text.js';

// featureModel: a TensorFlow.js layers model; engine: the engine module's
// `qnet`; dictionary: word -> index; sequenceLength from model_info.json.
// The classifier gives the engine's outputs, or null for a text without a
// known word (see textResult).
export function createTextClassifier({ featureModel, engine, dictionary, sequenceLength, removed }) {
  const features = (tokens) => tidy(() => featureModel.predict(tensor2d([tokens], [1, sequenceLength])).dataSync());
  return (text) => {
    const tokens = textTokens(text, dictionary, removed);
    if (tokens.length === 0) return null;
    return evaluateEngine(engine, Array.from(features(padTokens(tokens, sequenceLength, 'pre'))));
  };
}

// What the apps say, instead of a class, of a text in which no word is known
// (utils/text_classifier.py, NO_KNOWN_WORDS): the network would see nothing
// but padding, and any class it named would be a guess.
export const NO_KNOWN_WORDS = 'no known words';

// The result the apps show for a text classifier's outputs (null: no known
// word): the class shares, or NO_KNOWN_WORDS with no score and no class index.
export function textResult(outputs, classNames) {
  if (outputs === null) {
    return { objectClass: NO_KNOWN_WORDS, score: null, index: -1, array: classNames.map((name) => [name, 0]) };
  }
  return classificationResult(outputs, classNames);
}
