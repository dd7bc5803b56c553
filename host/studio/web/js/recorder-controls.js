// The tools that record examples into a class: the camera with a snapshot and
// a burst for as long as the button is held, each picture checked with the
// build's detector, and the microphone with a level meter over the one second
// it records. `add(files)` imports what they take and gives the import's
// result.
import { get } from './api.js';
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

// The pictures just imported, each checked with the detector of the kind's
// build: one it finds nothing in would be left out of training, so the
// person hears of it now and the picture is marked.
async function checkTaken(result, said) {
  const taken = result.files.filter((file) => !file.problem).map((file) => file.name);
  const empty = [];
  let nothing = '';
  said.textContent = 'Checking…';
  for (const name of taken) {
    const check = await get('/api/project/check-picture', { path: `${result.folder}/${name}` });
    if (!check.checked) {
      said.textContent = '';
      return;
    }
    nothing = check.nothing;
    if (check.found === 0) empty.push(name);
  }
  for (const name of empty) {
    const figure = [...document.querySelectorAll('#examples figure')].find((shown) => shown.title === name);
    if (figure) figure.classList.add('nothing-found');
  }
  said.textContent = empty.length ? `${nothing}: ${empty.join(', ')}` : `${taken.length === 1 ? 'Checked' : `${taken.length} checked`}: fine`;
  said.className = empty.length ? 'warned' : 'muted';
  if (empty.length) {
    notify(`${nothing} in ${empty.join(', ')}: the build would leave ${empty.length === 1 ? 'it' : 'them'} out.`
      + ' Take another or remove it.', 'error');
  }
}

export function pictureRecorder(add) {
  const video = h('video', { class: 'camera', muted: true, playsinline: true, hidden: true });
  const said = h('span', { id: 'camera-check', class: 'muted', 'aria-live': 'polite' });
  const taking = async (pictures) => checkTaken(await add(pictures), said);
  let close = null;
  const shoot = h('button', { type: 'button', id: 'snapshot', disabled: true,
    onclick: () => attempt(async () => taking([await snapshot(video)])) }, 'Snapshot');
  const burst = h('button', { type: 'button', id: 'burst', disabled: true,
    title: `Takes a picture every ${BURST_PAUSE_MS} ms while held, at most ${BURST_MOST}` }, 'Hold for a burst');
  whileHeld(burst, () => snapshot(video), (pictures) => (pictures.length ? taking(pictures) : undefined));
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
  return { controls: h('div', { class: 'recorder' }, toggle, shoot, burst, said), view: video };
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
