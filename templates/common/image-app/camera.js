// The camera of the image apps: the page's `Webcam` (webcam-easy) on the
// video element, facing the user, with the drawing canvas for its snapshots,
// and a capture that repeats at a fixed interval until stopped.
import { loadPicture } from './picture.js';

export function createCamera(video, canvas) {
  const webcam = new Webcam(video, 'user', canvas);
  return {
    start: () => webcam.start(),
    stop: () => webcam.stop(),
    // The snapshot is drawn onto the canvas (mirrored for the user-facing
    // camera) and comes back as a loaded picture.
    snap: () => loadPicture(webcam.snap()),
  };
}

// Runs `capture` every `interval` ms while started. A capture still running
// when the next is due is not overtaken: that tick passes, so slow machines
// never pile up predictions.
export class IntervalCapture {
  constructor(capture, interval, onError = (error) => console.log(error.message)) {
    this.capture = capture;
    this.interval = interval;
    this.onError = onError;
    this.timer = null;
    this.busy = false;
  }

  get running() {
    return this.timer !== null;
  }

  start() {
    if (this.timer !== null) return;
    this.timer = setInterval(() => this.tick(), this.interval);
  }

  stop() {
    clearInterval(this.timer);
    this.timer = null;
  }

  async tick() {
    if (this.busy) return;
    this.busy = true;
    try {
      await this.capture();
    } catch (error) {
      this.onError(error);
    } finally {
      this.busy = false;
    }
  }
}
