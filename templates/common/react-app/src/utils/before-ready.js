// What the page waits for, besides the models and the offline copy, before
// it shows the app as ready: parts that a component needs for the first
// answer (the result chart). The component's module names them, so that an
// app without that component loads nothing for it; they load when the app
// starts loading its models.
const loaders = [];

// load(): starts loading the part and returns a promise that never rejects.
export function loadBeforeReady(load) {
  loaders.push(load);
}

export function partsLoaded() {
  return Promise.all(loaders.map((load) => load()));
}
