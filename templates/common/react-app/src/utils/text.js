// The text apps' tokens: the app's own simple form of the training side's
// tokenizer. Characters are removed, the text split on single spaces, each
// piece lower-cased and looked up in the vocabulary; unknown pieces drop out.

// The headline app keeps "?" in a word; the chat bot removes it.
export const HEADLINE_REMOVED = '.,';
export const CHAT_REMOVED = '.,?';

export function textTokens(text, dictionary, removed) {
  let kept = text;
  for (const character of removed) kept = kept.split(character).join('');
  return kept.split(' ')
    .filter((piece) => piece !== '')
    .map((piece) => piece.toLowerCase())
    // Own keys only: "constructor" or "__proto__" typed by a user is no word.
    .filter((word) => Object.hasOwn(dictionary, word))
    .map((word) => dictionary[word]);
}

// Zeros up to `length` in front ('pre', the classifiers) or behind ('post',
// the chat bot's question); a longer sequence keeps its first `length` tokens.
export function padTokens(tokens, length, where) {
  const kept = tokens.slice(0, length);
  const zeros = new Array(length - kept.length).fill(0);
  return where === 'pre' ? [...zeros, ...kept] : [...kept, ...zeros];
}

// Position of the highest score, the first one on a tie.
export function firstHighest(scores) {
  let best = 0;
  for (let index = 1; index < scores.length; index += 1) if (scores[index] > scores[best]) best = index;
  return best;
}
