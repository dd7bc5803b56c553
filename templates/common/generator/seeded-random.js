// Random numbers for the dataset generators that are the same on every run:
// two builds of one project write the same feature table, so the engine,
// which learns the patterns in table order, trains the same model.
'use strict';

const DEFAULT_SEED = 1337;

// Mulberry32: 32 bits of state, numbers in [0, 1) as Math.random gives them.
function seededRandom(seed = DEFAULT_SEED) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

module.exports = { DEFAULT_SEED, seededRandom };
