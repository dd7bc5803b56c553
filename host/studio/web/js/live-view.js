// Try it live: the built app, as publishing would publish it, in the page
// beside the project's classes. It comes from the content origin, which has
// none of the studio's rights; the camera and the microphone are let through
// to it, so that its shares of the classes follow what it sees or hears.
import { h } from './dom.js';

// Each training class with how much of its test the build got right, when
// the build tested it.
function classList(classes, test) {
  const right = new Map((test ? test.classes : []).map((name, row) => {
    const counts = test.matrix[row];
    const total = counts.reduce((sum, count) => sum + count, 0);
    return [name, total ? `${counts[row]} of ${total} test examples right` : 'no test examples'];
  }));
  return h('ul', { class: 'live-classes', id: 'live-classes' }, classes.map((name) => h('li', {},
    h('strong', {}, name), right.has(name) ? h('span', { class: 'muted' }, ` – ${right.get(name)}`) : null)));
}

// `preview` is the app's address; the app loads only when asked, since its
// networks take a while to start.
export function liveView(preview, classes, test) {
  const frame = h('div', { class: 'live-frame' });
  const start = h('button', { type: 'button', id: 'live-start', class: 'primary', onclick: () => {
    frame.replaceChildren(h('iframe', { src: preview, id: 'live-app', title: 'The built app, live',
      allow: 'camera; microphone', width: 480, height: 640 }));
    start.hidden = true;
  } }, 'Try it live');
  return h('section', { class: 'live-view', id: 'live-view' },
    h('h3', {}, 'Try it live'),
    h('p', { class: 'muted' }, 'The app as this build made it, without publishing: start its camera or microphone and'
      + ' watch each class\'s share change.'),
    h('div', { class: 'live-columns' }, h('div', {}, start, frame), classList(classes, test)));
}
