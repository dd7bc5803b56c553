// The worker's side of the detector worker protocol (see worker-client.js):
// requests are handled one after another, and a failure is answered with
// its text instead of leaving the page waiting.

export function serveRequests({ initialize, predict }) {
  let queue = Promise.resolve();
  self.onmessage = ({ data }) => {
    queue = queue.then(() => handle(data));
  };

  async function handle(data) {
    try {
      if (data.message === 'initialize') {
        self.postMessage({ ...(await initialize(data)), message: 'initialized' });
      } else if (data.message === 'predict') {
        self.postMessage({ message: 'predicted', result: await predict(data.imageData) });
      } else {
        throw new Error(`unknown request "${data.message}"`);
      }
    } catch (error) {
      self.postMessage({ message: 'failed', error: error && error.message ? error.message : String(error) });
    }
  }
}
