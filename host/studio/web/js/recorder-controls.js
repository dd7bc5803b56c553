// The tools that record examples into a class: the camera with a snapshot and
// a burst for as long as the button is held, and the microphone with a level
// meter over the one second it records. `add(files)` imports what they take.
import { attempt, h, notify } from './dom.js';
import { QUIET_DB, openCamera, recordSecond, snapshot } from './recorders.js';

const BURST_PAUSE_MS = 250;
// A burst held down ends by itself: enough pictures for a class at a time.
const BURST_MOST = 40;

// Runs `take` while the button is held (pointer or Space/Enter), one at a
// time; `done` gets what was taken when it is let go.
function whileHeld(button, take, done) {
  let holding = false;
  const start = async () => {
    if (holding || button.disabled) return;
    holding = true;
    button.classList.add('holding');
    const taken = [];
    try {
      while (holding && taken.length < BURST_MOST) {
        taken.push(await take());
        await new Promise((resolve) => setTimeout(resolve, BURST_PAUSE_MS));
      }
    } finally {
      holding = false;
      button.classList.remove('holding');
    }
    await done(taken);
  };
  const stop = () => { holding = false; };
  button.addEventListener('pointerdown', (event) => {
    button.setPointerCapture(event.pointerId);
    attempt(start);
  });
  button.addEventListener('pointerup', stop);
  button.addEventListener('pointercancel', stop);
  button.addEventListener('keydown', (event) => {
    if ((event.key === ' ' || event.key === 'Enter') && !event.repeat) {
      event.preventDefault();
      attempt(start);
    }
  });
  button.addEventListener('keyup', (event) => {
    if (event.key === ' ' || event.key === 'Enter') stop();
  });
}

export function pictureRecorder(add) {
  const video = h('video', { class: 'camera', muted: true, playsinline: true, hidden: true });
  let close = null;
  const shoot = h('button', { type: 'button', id: 'snapshot', disabled: true,
    onclick: () => attempt(async () => add([await snapshot(video)])) }, 'Snapshot');
  const burst = h('button', { type: 'button', id: 'burst', disabled: true,
    title: `Takes a picture every ${BURST_PAUSE_MS} ms while held, at most ${BURST_MOST}` }, 'Hold for a burst');
  whileHeld(burst, () => snapshot(video), (pictures) => (pictures.length ? add(pictures) : undefined));
  const toggle = h('button', { type: 'button', id: 'camera',
    onclick: () => attempt(async () => {
      if (close) {
        close();
        close = null;
      } else {
        close = await openCamera(video);
      }
      video.hidden = !close;
      shoot.disabled = !close;
      burst.disabled = !close;
      toggle.textContent = close ? 'Camera off' : 'Camera';
    }) }, 'Camera');
  // The camera's picture goes below the tools, not among them.
  return { controls: h('div', { class: 'recorder' }, toggle, shoot, burst), view: video };
}

// "-23 dB" of a level between 0 and 1 (full scale).
const decibels = (level) => (level > 0 ? `${Math.round(20 * Math.log10(level))} dB` : '−∞ dB');

export function soundRecorder(add) {
  const meter = h('meter', { id: 'sound-level', min: 0, max: 1, low: 10 ** (QUIET_DB / 20), high: 0.9,
    optimum: 0.5, value: 0, title: 'Loudness' });
  const second = h('progress', { id: 'sound-window', max: 1, value: 0, title: 'The second being recorded' });
  const said = h('span', { id: 'sound-said', class: 'muted' });
  const button = h('button', { type: 'button', id: 'record-sound',
    onclick: () => attempt(async () => {
      button.disabled = true;
      button.textContent = 'Recording…';
      said.textContent = '';
      try {
        const { file, loudest } = await recordSecond(({ level, share }) => {
          meter.value = level;
          second.value = share;
        });
        // The apps hear nothing in a clip this quiet; the person should know now, not after a build.
        const quiet = loudest < 10 ** (QUIET_DB / 20);
        said.textContent = `Loudest: ${decibels(loudest)}${quiet ? ' – too quiet, the app would hear nothing' : ''}`;
        said.className = quiet ? 'warned' : 'muted';
        if (quiet) notify('The recording is too quiet: the app would hear nothing in it.', 'error');
        await add([file]);
      } finally {
        meter.value = 0;
        second.value = 0;
        button.disabled = false;
        button.textContent = 'Record 1 s';
      }
    }) }, 'Record 1 s');
  return { controls: h('div', { class: 'recorder' }, button,
    h('label', { class: 'sound-meter' }, 'Level ', meter), h('label', { class: 'sound-meter' }, '1 s ', second), said) };
}
