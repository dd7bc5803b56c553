// The class folders of the module's holders (train, test) with their counts,
// and the examples of the chosen class: thumbnails of pictures (loaded as
// they scroll into view), players for sounds, the first lines of text.
// Examples come in by dropping files, the file picker or recording; every
// way goes through the module's import. Examples are chosen by their check
// box, Ctrl- or Shift-click or the keyboard, for removing or moving them.
import { fileUrl, get, importFiles, thumbnailUrl } from './api.js';
import { missingCounterparts } from './class-pairs.js';
import { attempt, h, notify } from './dom.js';
import { createEditTools, plural, renameClass } from './example-edits.js';
import { createSelection } from './example-selection.js';
import { closeCamera } from './recorders.js';
import { pictureRecorder, soundRecorder } from './recorder-controls.js';

// Examples are put on the page a part at a time, the next part when the end
// of the last one comes near: a class of thousands opens as fast as one of
// a few hundred.
const EXAMPLES_AT_ONCE = 240;

// Thumbnails are asked for when they come near the visible part of the
// examples: the browser's own lazy loading reaches thousands of pixels ahead.
function lazyThumbnails(grid) {
  return new IntersectionObserver((entries, observer) => {
    for (const entry of entries) {
      if (!entry.isIntersecting) continue;
      entry.target.src = entry.target.dataset.src;
      observer.unobserve(entry.target);
    }
  }, { root: grid, rootMargin: '240px 0px' });
}

// A picture shows a grey placeholder until its thumbnail arrives; one the
// studio cannot make a thumbnail of keeps a placeholder that names its type.
function picture(file, thumbnails) {
  const image = h('img', { dataset: { src: thumbnailUrl(file) }, width: 120, height: 120, alt: file.name,
    decoding: 'async' });
  // The thumbnail opens the picture itself, from the project's own origin: a
  // link the keyboard reaches too.
  const opener = h('a', { href: fileUrl(file.path), target: '_blank', rel: 'noopener', 'aria-label': `Open ${file.name}` },
    image);
  // A picture the last build left out of training carries a badge with the reason.
  const figure = h('figure', { class: `example picture${file.leftOut ? ' left-out' : ''}`, title: file.name }, opener,
    file.leftOut ? h('span', { class: 'badge', title: `Left out of the last build: ${file.leftOut}` },
      `left out: ${file.leftOut}`) : null,
    h('figcaption', {}, file.name));
  image.addEventListener('error', () => {
    const type = file.name.includes('.') ? file.name.split('.').pop().toUpperCase() : 'file';
    image.replaceWith(h('div', { class: 'no-preview' }, h('strong', {}, type), 'no preview'));
  }, { once: true });
  thumbnails.observe(image);
  return figure;
}

function example(file, thumbnails) {
  if (file.type === 'picture') return picture(file, thumbnails);
  if (file.type === 'sound') {
    return h('figure', { class: 'example sound', title: file.name },
      h('audio', { controls: true, preload: 'none', src: fileUrl(file.path) }),
      h('figcaption', {}, file.name));
  }
  return h('figure', { class: 'example text', title: file.name },
    h('pre', {}, file.lines || ''), h('figcaption', {}, file.name));
}

function reportImport(result) {
  const problems = result.files.filter((file) => file.problem);
  let text = `${result.imported} of ${result.files.length} files imported into ${result.folder || 'the class'}`;
  if (result.converted) text += `; ${plural(result.converted, 'picture')} converted to JPEG`;
  notify(problems.length ? `${text}; ${problems.map((file) => `${file.name}: ${file.problem}`).join('; ')}` : text,
    problems.length ? 'error' : 'info');
}

function recordControls(recordedAs, add) {
  if (recordedAs === 'picture') return pictureRecorder(add);
  if (recordedAs === 'sound') return soundRecorder(add);
  const name = h('input', { id: 'text-name', placeholder: 'examples.csv', size: 20 });
  const text = h('textarea', { id: 'text-body', rows: 3, cols: 50 });
  return { controls: h('form', {
    class: 'recorder',
    onsubmit: (event) => {
      event.preventDefault();
      attempt(async () => {
        await add([new File([text.value.replace(/\r?\n/g, '\r\n')], name.value.trim(), { type: 'text/plain' })]);
        text.value = '';
      });
    },
  }, h('label', {}, 'New text file ', name), text, h('button', { type: 'submit' }, 'Add text file')) };
}

// Shows the examples of one folder with what adds to it. An import reloads
// the examples only, so that an open camera stays open between snapshots.
// The class view shown last follows the builds: a build's end brings its
// badges of left-out pictures.
let stopFollowingBuilds = () => {};

async function showExamples(container, project, target, { holders, targets, state }) {
  closeCamera();
  const grid = h('div', { class: 'examples', id: 'examples', role: 'group', 'aria-label': `Examples of ${target.title}` });
  const thumbnails = lazyThumbnails(grid);
  const count = h('span', { class: 'muted', id: 'example-count' });
  const more = h('div', { class: 'more-examples' });
  let pending = [];
  let listed = [];
  const shown = new Map();
  // A chosen example is outlined; its check box, a toggle button, says so to a screen reader.
  const mark = (figure, chosen) => {
    figure.classList.toggle('chosen', chosen);
    figure.querySelector('button.choose').setAttribute('aria-pressed', String(chosen));
  };
  const selection = createSelection({ order: () => listed, figureOf: (path) => shown.get(path) || null, show: mark,
    changed: (chosen) => tools.show(chosen) });
  const tools = createEditTools({ target, targets, selection, changed: () => state.refresh() });
  const selectable = (figure, file) => {
    shown.set(file.path, figure);
    figure.tabIndex = 0;
    figure.dataset.path = file.path;
    figure.prepend(h('button', { type: 'button', class: 'choose', tabindex: -1, 'aria-label': `Choose ${file.name}` }));
    mark(figure, selection.has(file.path));
    return figure;
  };
  const showMore = () => {
    const part = pending.slice(0, EXAMPLES_AT_ONCE);
    pending = pending.slice(EXAMPLES_AT_ONCE);
    more.before(...part.map((file) => selectable(example(file, thumbnails), file)));
    if (!pending.length) more.remove();
  };
  const nearEnd = new IntersectionObserver((entries) => {
    if (entries.some((entry) => entry.isIntersecting) && pending.length) showMore();
  }, { root: grid, rootMargin: '600px 0px' });
  nearEnd.observe(more);
  const reload = async () => {
    const listing = await get('/api/project/examples', { folder: target.folder });
    thumbnails.disconnect();
    grid.replaceChildren(more);
    pending = listing.files;
    listed = listing.files.map((file) => file.path);
    shown.clear();
    showMore();
    selection.keepListed();
    await tools.update();
    count.textContent = `${listing.files.length} files`;
    const badge = document.querySelector(`button.class[data-path="${CSS.escape(target.item)}"] .count`);
    if (badge) badge.textContent = String(listing.files.length);
  };
  const add = async (files) => {
    const result = await importFiles(target.item, files);
    reportImport(result);
    await reload();
    return result;
  };
  const picker = h('input', { type: 'file', multiple: true, id: 'add-files', hidden: true,
    accept: project.patterns.filter((p) => p !== '*.*' && p !== '*').map((p) => p.replace('*', '')).join(','),
    onchange: () => attempt(() => add([...picker.files])) });
  // A plain click on a picture opens it and one on a player plays; the check
  // box and clicks with Ctrl or Shift choose.
  grid.addEventListener('click', (event) => {
    const figure = event.target.closest('figure.example');
    if (!figure) return;
    const check = event.target.closest('button.choose');
    const modified = event.ctrlKey || event.metaKey || event.shiftKey;
    if (!check && !modified && event.target.closest('a, audio')) return;
    event.preventDefault();
    selection.click(figure.dataset.path, check ? { ctrlKey: !event.shiftKey, shiftKey: event.shiftKey } : event);
  });
  grid.addEventListener('keydown', (event) => {
    const figure = event.target.closest('figure.example');
    if (event.key === 'Delete' && selection.paths().length) {
      event.preventDefault();
      attempt(tools.removeChosen);
    } else if (event.key === 'Enter' && event.target === figure && figure.querySelector('a')) {
      // Enter on an example opens it, as on its thumbnail.
      figure.querySelector('a').click();
    } else if (selection.key(event, figure && figure.dataset.path)) {
      event.preventDefault();
    }
  });
  stopFollowingBuilds();
  const afterBuild = () => {
    if (grid.isConnected) attempt(reload);
  };
  document.addEventListener('build-finished', afterBuild);
  stopFollowingBuilds = () => document.removeEventListener('build-finished', afterBuild);
  // Dropping files onto the class imports them.
  grid.addEventListener('dragover', (event) => { event.preventDefault(); grid.classList.add('dropping'); });
  grid.addEventListener('dragleave', () => grid.classList.remove('dropping'));
  grid.addEventListener('drop', (event) => {
    event.preventDefault();
    grid.classList.remove('dropping');
    attempt(() => add([...event.dataTransfer.files]));
  });
  await reload();
  const recorder = recordControls(project.recordedAs, add);
  container.replaceChildren(...[
    h('div', { class: 'example-tools' },
      h('h3', {}, `${target.title} `, count),
      h('button', { type: 'button', onclick: () => picker.click() }, 'Add files…'), picker,
      target.item ? h('button', { type: 'button', id: 'rename-class',
        onclick: () => attempt(() => renameClass(holders, target, state)) }, 'Rename…') : null,
      recorder.controls),
    recorder.view,
    tools.element,
    grid].filter(Boolean));
}

export async function renderClasses(container, project, state) {
  const folders = await get('/api/project/classes');
  const examples = h('div', { class: 'example-area' });
  const targets = [];
  const missing = missingCounterparts(folders.holders);
  // A class of another holder that this one lacks is offered with its name.
  const offers = (holder) => missing.get(holder.path).map((name) => h('li', {},
    h('button', { type: 'button', class: 'class offer', dataset: { offerHolder: holder.path, offer: name },
      title: `Add the class ${name} to ${holder.name} too`,
      onclick: () => state.createClass(holder.path, name) }, `+ ${name}`)));
  const holders = folders.holders.map((holder) => h('section', { class: 'holder' },
    h('h3', {}, holder.name,
      h('button', { type: 'button', class: 'small', dataset: { holder: holder.path },
        onclick: () => state.createClass(holder.path) }, 'Add class')),
    h('ul', { class: 'classes' }, holder.classes.map((item) => {
      targets.push({ item: item.path, folder: item.folder, title: `${holder.name} / ${item.name}` });
      return h('li', {},
        h('button', { type: 'button', class: `class${item.path === state.selected ? ' selected' : ''}`,
          dataset: { path: item.path }, onclick: () => state.select(item.path) },
        item.name, h('span', { class: 'count' }, String(item.count))));
    }), offers(holder))));
  if (folders.dataFolder) {
    targets.push({ item: '', folder: folders.dataFolder.folder, title: folders.dataFolder.folder });
  }
  container.replaceChildren(h('div', { class: 'holders' }, holders,
    folders.dataFolder ? h('p', {}, 'Data folder ', h('code', {}, folders.dataFolder.folder),
      ` (${folders.dataFolder.count} files)`) : null), examples);
  const target = targets.find((t) => t.item === state.selected) || (folders.dataFolder ? targets.at(-1) : null);
  if (target) await showExamples(examples, project, target, { holders: folders.holders, targets, state });
}
