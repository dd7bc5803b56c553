// A text classifier of the text apps: tokens padded in front, the feature
// network's pooled features, the engine's outputs. Takes loaded models, so
// that the worker (from URLs) and the Node tests (from files) share it.
import { tensor2d, tidy } from '@tensorflow/tfjs-core';
import { evaluateEngine } from './engine.js';
import { padTokens, textTokens } from './text.js';

// featureModel: a TensorFlow.js layers model; engine: the engine module's
// `qnet`; dictionary: word -> index; sequenceLength from model_info.json.
export function createTextClassifier({ featureModel, engine, dictionary, sequenceLength, removed }) {
  const features = (tokens) => tidy(() => featureModel.predict(tensor2d([tokens], [1, sequenceLength])).dataSync());
  return (text) => {
    const tokens = padTokens(textTokens(text, dictionary, removed), sequenceLength, 'pre');
    return evaluateEngine(engine, Array.from(features(tokens)));
  };
}
