// The classes of the training holder and of the test holder go in pairs of
// one name: a class with no test examples gets no test accuracy, and one
// without training examples is never learnt. Names compare without letter
// case, as the module's folders do.
const key = (name) => name.toLowerCase();
const isTest = (holder) => /test/i.test(holder.name);

// Per holder path, the names that another holder has and it lacks.
export function missingCounterparts(holders) {
  const missing = new Map();
  for (const holder of holders) {
    const own = new Set(holder.classes.map((item) => key(item.name)));
    const names = new Map();
    for (const other of holders) {
      if (other === holder) continue;
      for (const item of other.classes) if (!own.has(key(item.name))) names.set(key(item.name), item.name);
    }
    missing.set(holder.path, [...names.values()]);
  }
  return missing;
}

// The training classes that have no test examples: no test class, or an
// empty one.
export function untestedClasses(holders) {
  const tests = holders.filter(isTest);
  if (tests.length === 0) return [];
  const tested = new Set(tests.flatMap((holder) => holder.classes.filter((item) => item.count > 0)
    .map((item) => key(item.name))));
  return holders.filter((holder) => !isTest(holder)).flatMap((holder) => holder.classes)
    .filter((item) => !tested.has(key(item.name))).map((item) => item.name);
}

// The class of another holder that goes with the class at `path` (its
// namesake, letter case aside), as { path, name }; null when there is none.
export function counterpartOf(holders, path) {
  const own = holders.find((holder) => holder.classes.some((item) => item.path === path));
  if (!own) return null;
  const name = key(own.classes.find((item) => item.path === path).name);
  for (const holder of holders) {
    if (holder === own) continue;
    const found = holder.classes.find((item) => key(item.name) === name);
    if (found) return { path: found.path, name: found.name, holder: holder.name };
  }
  return null;
}
