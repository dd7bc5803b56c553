// Turns the engine's outputs into a classification result: class shares for
// the apps whose engine has one output per class, the rounded index for the
// apps whose engine has one output.

export const NO_RESULT = 'no result';

// Negative outputs count as 0. When nothing positive is left there is no
// share to give (the sum would be 0), so there are no shares rather than NaN.
// The winner is the first class with the highest percentage.
function classShares(outputs, classNames) {
  const kept = classNames.map((_, index) => (outputs[index] > 0 ? outputs[index] : 0));
  const sum = kept.reduce((total, value) => total + value, 0);
  if (!(sum > 0) || !Number.isFinite(sum)) return null;
  const percentages = kept.map((value) => Math.round((value / sum) * 100));
  let winner = 0;
  percentages.forEach((percentage, index) => {
    if (percentage > percentages[winner]) winner = index;
  });
  return { percentages, winner };
}

export function interpretPercentages(outputs, classNames) {
  const shares = classShares(outputs, classNames);
  if (!shares) return null;
  const { percentages, winner } = shares;
  return {
    objectClass: classNames[winner],
    score: percentages[winner],
    textArray: classNames.map((name, index) => `${name}: ${percentages[index]} %`),
  };
}

// The answer of an app that found nothing it knows: `nothing` in place of a
// class, no score, index -1, every class at 0.
export function nothingFound(classNames, nothing = NO_RESULT) {
  return { objectClass: nothing, score: null, index: -1, array: classNames.map((name) => [name, 0]) };
}

// The shares in the form the React apps keep in their store: the winner's
// name, percentage and index, and [name, percentage] of every class in index
// order. With no positive output, nothingFound (the app's text for it, or
// NO_RESULT).
export function classificationResult(outputs, classNames, nothing = NO_RESULT) {
  const shares = classShares(outputs, classNames);
  if (!shares) return nothingFound(classNames, nothing);
  const { percentages, winner } = shares;
  return {
    objectClass: classNames[winner],
    score: percentages[winner],
    index: winner,
    array: classNames.map((name, index) => [name, percentages[index]]),
  };
}

// The first output rounded to a class index and held within the classes. An
// output that is not a number names no class, so there is no result.
export function interpretRoundedIndex(outputs, classNames) {
  const value = outputs[0];
  if (!Number.isFinite(value) || classNames.length === 0) return null;
  const index = Math.min(Math.max(Math.round(value), 0), classNames.length - 1);
  return { objectClass: classNames[index], score: index };
}
