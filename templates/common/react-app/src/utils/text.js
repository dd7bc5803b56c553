// The text apps' tokens, which the text classifiers also train on
// (utils/text_utils.py, app_tokens). Characters are removed, the text split
// on white space, each piece lower-cased and looked up in the vocabulary;
// unknown pieces drop out.

// The headline app keeps "?" in a word; the chat bot removes it.
export const HEADLINE_REMOVED = '.,';
export const CHAT_REMOVED = '.,?';

// Own keys only: "constructor" or "__proto__" typed by a user is no word.
const known = (word, dictionary) => Object.hasOwn(dictionary, word);

// The vocabulary's form of a lower-case piece: itself, else without the
// punctuation at its ends ("review:", "'dune'"), else without a possessive
// 's ("team's"); null when none is known.
export function knownWord(piece, dictionary) {
  if (known(piece, dictionary)) return piece;
  const bare = piece.replace(/^[^a-z0-9]+|[^a-z0-9]+$/g, '');
  if (known(bare, dictionary)) return bare;
  if (bare.endsWith("'s") && known(bare.slice(0, -2), dictionary)) return bare.slice(0, -2);
  return null;
}

// A typographic apostrophe counts as the plain one, which the vocabularies use.
export function textTokens(text, dictionary, removed) {
  let kept = text.split('\u2019').join("'");
  for (const character of removed) kept = kept.split(character).join('');
  return kept.split(/[ \t\n\r\f\v]+/)
    .filter((piece) => piece !== '')
    .map((piece) => knownWord(piece.toLowerCase(), dictionary))
    .filter((word) => word !== null)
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
