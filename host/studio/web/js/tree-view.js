// The project tree of pwa.pwa: item captions with their class and file, a
// missing file marked; a click selects the item.
import { h } from './dom.js';

function node(item, select, selected) {
  const label = h('button', {
    type: 'button',
    class: `tree-item${item.path === selected ? ' selected' : ''}${item.missing ? ' missing' : ''}`,
    dataset: { path: item.path },
    title: [item.className, item.location, item.missing ? '(missing)' : ''].filter(Boolean).join(' '),
    onclick: () => select(item.path),
  }, item.caption);
  if (item.children.length === 0) return h('li', {}, label);
  return h('li', {}, h('details', { open: item.path.split('/').length < 3 },
    h('summary', {}, label), h('ul', {}, item.children.map((child) => node(child, select, selected)))));
}

export function renderTree(container, roots, select, selected) {
  container.replaceChildren(h('ul', { class: 'tree' }, roots.map((root) => node(root, select, selected))));
}
