// Calls into a worker as promises, so that model loading and prediction run
// off the page's thread. A request is {id, type, payload}; the answer is
// {id, result} or {id, error}.

export function createWorkerClient(worker) {
  let nextId = 0;
  const pending = new Map();
  const failAll = (error) => {
    for (const { reject } of pending.values()) reject(error);
    pending.clear();
  };
  worker.addEventListener('message', ({ data }) => {
    const call = pending.get(data.id);
    if (!call) return;
    pending.delete(data.id);
    if ('error' in data) call.reject(new Error(data.error));
    else call.resolve(data.result);
  });
  // A worker script that fails to load or throws outside a request would
  // otherwise leave every caller waiting for ever.
  worker.addEventListener('error', (event) => failAll(new Error(event.message || 'the model worker failed')));
  return {
    call(type, payload, transfer = []) {
      const id = ++nextId;
      return new Promise((resolve, reject) => {
        pending.set(id, { resolve, reject });
        worker.postMessage({ id, type, payload }, transfer);
      });
    },
  };
}

// In the worker: handlers maps a request type to a function of the payload.
export function serveRequests(scope, handlers) {
  scope.addEventListener('message', async ({ data: { id, type, payload } }) => {
    try {
      const handler = handlers[type];
      if (!handler) throw new Error(`unknown request ${type}`);
      scope.postMessage({ id, result: await handler(payload) });
    } catch (error) {
      scope.postMessage({ id, error: error.message ?? String(error) });
    }
  });
}
