// The page's side of a detector worker. Messages carry a field `message`:
//   page to worker: "initialize" (with the fields the worker needs to warm
//   up), "predict" (with `imageData`); worker to page: "initialized",
//   "predicted" (with `result`), or "failed" (with `error`, the text).
// The worker answers each request in order, so answers are matched to the
// requests first in, first out.

export class DetectorWorker {
  constructor(url) {
    this.pending = [];
    this.worker = new Worker(url, { type: 'module' });
    this.worker.onmessage = ({ data }) => this.answer(data);
    // A worker whose scripts cannot load ends every request with the reason.
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.failAll(new Error(`the worker ${url} stopped: ${event.message || 'its scripts could not be loaded'}`));
    };
  }

  request(message, fields = {}, transfer = []) {
    return new Promise((resolve, reject) => {
      this.pending.push({ message, resolve, reject });
      this.worker.postMessage({ message, ...fields }, transfer);
    });
  }

  initialize(fields = {}) {
    return this.request('initialize', fields);
  }

  // The pixels are handed over to the worker; `imageData` is empty afterwards.
  predict(imageData) {
    return this.request('predict', { imageData }, [imageData.data.buffer]);
  }

  answer(data) {
    const request = this.pending.shift();
    if (!request) return;
    if (data.message === 'failed') request.reject(new Error(data.error));
    else if (data.message === 'predicted') request.resolve(data.result);
    else request.resolve(data);
  }

  failAll(error) {
    for (const request of this.pending.splice(0)) request.reject(error);
  }
}
