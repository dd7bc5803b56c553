// The answer the speech app shows for the engine's outputs. The engine may
// have a class _unknown_, learnt from words that are no command: when it wins,
// no command was heard, and it is never shown as a command of its own.
import { classificationResult, nothingFound } from './result-interpretation.js';

export const UNKNOWN_CLASS = '_unknown_';

// The commands of the engine's classes, in its order.
export const commandNames = (classNames) => classNames.filter((name) => name !== UNKNOWN_CLASS);

// outputs: one per name of `classNames` (the engine's classes). The result
// names and indexes only the commands; their percentages stay those of all
// the classes.
export function commandResult(outputs, classNames, nothing) {
  const commands = commandNames(classNames);
  const result = classificationResult(outputs, classNames, nothing);
  if (result.index < 0 || result.objectClass === UNKNOWN_CLASS) return nothingFound(commands, nothing);
  return {
    ...result,
    index: commands.indexOf(result.objectClass),
    array: result.array.filter(([name]) => name !== UNKNOWN_CLASS),
  };
}
