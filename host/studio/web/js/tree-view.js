// The project tree of pwa.pwa: the way down to the class folders shown, the
// other items (pages, scripts, models: what a build and publishing use)
// behind one disclosure, shut until the person opens it or the chosen item
// is among them. Item captions carry their class and file, a missing file
// marked; a click selects the item.
import { h } from './dom.js';

const leadsToClasses = (item) => item.holder || item.children.some(leadsToClasses);

// The tree's top items with, below them, only the way to the holders (train,
// test) and everything within those; `rest` gets the other items.
function classPart(item, rest) {
  if (item.holder) return item;
  const children = [];
  for (const child of item.children) {
    if (leadsToClasses(child)) children.push(classPart(child, rest));
    else rest.push(child);
  }
  return { ...item, children };
}

const contains = (item, path) => item.path === path || item.children.some((child) => contains(child, path));

function node(item, select, selected) {
  const chosen = item.path === selected;
  const label = h('button', {
    type: 'button',
    class: `tree-item${chosen ? ' selected' : ''}${item.missing ? ' missing' : ''}`,
    'aria-current': chosen ? 'true' : null,
    dataset: { path: item.path },
    title: [item.className, item.location, item.missing ? '(missing)' : ''].filter(Boolean).join(' '),
    onclick: () => select(item.path),
  }, item.caption, item.missing ? h('span', { class: 'visually-hidden' }, ' (missing)') : null);
  if (item.children.length === 0) return h('li', {}, label);
  return h('li', {}, label, h('ul', {}, item.children.map((child) => node(child, select, selected))));
}

export function renderTree(container, roots, select, selected) {
  // Opened by the person, it stays open when the tree is shown again.
  const opened = Boolean(container.querySelector('#technical-files[open]'));
  const technical = [];
  const shown = roots.map((root) => classPart(root, technical));
  container.replaceChildren(
    h('h2', { class: 'tree-heading' }, 'Project'),
    h('ul', { class: 'tree', id: 'class-tree' }, shown.map((root) => node(root, select, selected))),
    technical.length ? h('details', { class: 'technical', id: 'technical-files',
      open: opened || technical.some((item) => contains(item, selected)) },
    h('summary', {}, `Technical files (${technical.length})`),
    h('ul', { class: 'tree' }, technical.map((item) => node(item, select, selected)))) : null);
}
