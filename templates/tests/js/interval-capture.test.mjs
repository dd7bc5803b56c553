// The camera's capture at a fixed interval: it repeats until stopped and
// never starts a capture while the last one is still running.
import assert from 'node:assert/strict';
import { mock, test } from 'node:test';

globalThis.Image = class {};
const { IntervalCapture } = await import('../../common/image-app/camera.js');

test('captures every interval, skips a tick while one is running, stops for good', async () => {
  mock.timers.enable({ apis: ['setInterval'] });
  try {
    const finish = [];
    let started = 0;
    const capture = new IntervalCapture(() => {
      started += 1;
      return new Promise((resolve) => { finish.push(resolve); });
    }, 1000);
    capture.start();
    capture.start();
    assert.equal(capture.running, true);
    mock.timers.tick(1000);
    assert.equal(started, 1);
    mock.timers.tick(1000);
    assert.equal(started, 1, 'a tick during a running capture passes');
    finish.shift()();
    await Promise.resolve();
    await Promise.resolve();
    mock.timers.tick(1000);
    assert.equal(started, 2);
    capture.stop();
    assert.equal(capture.running, false);
    finish.shift()();
    mock.timers.tick(5000);
    assert.equal(started, 2);
  } finally {
    mock.timers.reset();
  }
});

test('a failed capture is reported and the next one still runs', async () => {
  const errors = [];
  let calls = 0;
  const capture = new IntervalCapture(async () => {
    calls += 1;
    if (calls === 1) throw new Error('camera gone');
  }, 1000, (error) => errors.push(error.message));
  await capture.tick();
  await capture.tick();
  assert.deepEqual([calls, errors], [2, ['camera gone']]);
});
