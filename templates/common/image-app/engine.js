// The trained engine in the app: its class map and one evaluation on a
// feature vector.

// Key order of the class map is index order.
export async function loadClassNames(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const { classes } = await response.json();
  if (classes === null || typeof classes !== 'object') throw new Error(`${url}: no class map`);
  return Object.keys(classes);
}

// A model trained for other classes than the map names would put names on
// the wrong outputs; the app refuses it rather than guess.
export function checkEngine(qnet, classNames, { outputsPerClass = true } = {}) {
  const expected = outputsPerClass ? classNames.length : 1;
  if (qnet.NCLASS !== expected) {
    throw new Error(`the engine model has ${qnet.NCLASS} outputs, the class map ${classNames.length} classes: build the project again`);
  }
}

// The engine's export writes its interval bounds with four decimals, each
// rounded down onto the grid this rounds features to; training puts its
// features on the same grid (utils/qnet_training.py), so a feature rounded
// here meets the interval the engine gives it. Halves go up; -0 becomes 0,
// as in training.
export const ENGINE_GRID = 10000;

export function onEngineGrid(values) {
  return Array.from(values, (value) => Math.round(value * ENGINE_GRID) / ENGINE_GRID + 0);
}

// The engine reads the first NVARS values and answers zeros to a shorter
// vector; a vector of another length means the features and the model differ.
export function evaluateEngine(qnet, features) {
  if (features.length !== qnet.NVARS) {
    throw new Error(`the engine model takes ${qnet.NVARS} features, the app made ${features.length}`);
  }
  return qnet.Predict(onEngineGrid(features));
}
