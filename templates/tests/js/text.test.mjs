// The text apps' tokens and padding, on the table that the training side's
// tests read too (fixtures/text-tokens.json).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import {
  CHAT_REMOVED, HEADLINE_REMOVED, firstHighest, padTokens, textTokens,
} from '../../common/react-app/src/utils/text.js';

const table = JSON.parse(readFileSync(new URL('../fixtures/text-tokens.json', import.meta.url), 'utf8'));

test('tokens of the headline and the chat app', () => {
  for (const { text, headline, chat } of table.cases) {
    assert.deepEqual(textTokens(text, table.dictionary, HEADLINE_REMOVED), headline, `headline: ${JSON.stringify(text)}`);
    assert.deepEqual(textTokens(text, table.dictionary, CHAT_REMOVED), chat, `chat: ${JSON.stringify(text)}`);
  }
});

test('padding in front and behind; a longer sequence keeps its first tokens', () => {
  for (const { tokens, length, pre, post } of table.padding) {
    assert.deepEqual(padTokens(tokens, length, 'pre'), pre);
    assert.deepEqual(padTokens(tokens, length, 'post'), post);
  }
});

test('a headline of 31 known words keeps its first 30 tokens', () => {
  const text = Array.from({ length: 31 }, (_, i) => `w${i + 1}`).join(' ');
  const dictionary = Object.fromEntries(Array.from({ length: 31 }, (_, i) => [`w${i + 1}`, i + 1]));
  const padded = padTokens(textTokens(text, dictionary, HEADLINE_REMOVED), 30, 'pre');
  assert.deepEqual(padded, Array.from({ length: 30 }, (_, i) => i + 1));
});

test('the highest score wins, the first on a tie', () => {
  assert.equal(firstHighest([0.1, 3, 2, 3]), 1);
  assert.equal(firstHighest([-1, -2]), 0);
  assert.equal(firstHighest([5]), 0);
});
