// The start page: the project kinds with their icons and product names, the
// recent projects, a new project of a kind in a folder, and opening one.
import { get, post } from './api.js';
import { attempt, h, notify } from './dom.js';

export async function showStartPage(view, openProject) {
  const [kinds, recent] = await Promise.all([get('/api/kinds'), get('/api/recent')]);
  const kindChoice = h('select', { id: 'new-kind', required: true },
    kinds.map((kind) => h('option', { value: kind.kind }, `${kind.product || kind.kind} (${kind.kind})`)));
  const newFolder = h('input', { id: 'new-folder', required: true, placeholder: '/home/me/faces', size: 40 });
  const openFolder = h('input', { id: 'open-folder', required: true, placeholder: '/home/me/faces', size: 40 });

  const opened = (folder) => attempt(async () => {
    await post('/api/projects/open', { folder });
    await openProject();
  });

  view.replaceChildren(
    h('h1', { class: 'visually-hidden' }, 'Start'),
    h('section', { class: 'panel', 'aria-labelledby': 'kinds-heading' },
      h('h2', { id: 'kinds-heading' }, 'Project kinds'),
      h('ul', { class: 'kinds' }, kinds.map((kind) => h('li', { class: 'kind', dataset: { kind: kind.kind } },
        kind.icon ? h('img', { src: `/api/kinds/${kind.kind}/icon`, alt: '', width: 32, height: 32 }) : null,
        h('span', { class: 'product' }, kind.product || kind.kind),
        h('span', { class: 'muted' }, kind.kind),
        h('button', { type: 'button', 'aria-label': `New ${kind.product || kind.kind} project`,
          onclick: () => { kindChoice.value = kind.kind; newFolder.focus(); } }, 'New'))))),
    h('section', { class: 'panel', 'aria-labelledby': 'new-heading' },
      h('h2', { id: 'new-heading' }, 'New project'),
      h('form', {
        id: 'new-project',
        onsubmit: (event) => {
          event.preventDefault();
          attempt(async () => {
            const created = await post('/api/projects/new', { kind: kindChoice.value, folder: newFolder.value.trim() });
            await openProject();
            if (created.notice) notify(created.notice, 'error');
          });
        },
      },
      h('label', {}, 'Kind ', kindChoice), ' ',
      h('label', {}, 'Folder ', newFolder), ' ',
      h('button', { type: 'submit', class: 'primary' }, 'Create'))),
    h('section', { class: 'panel', 'aria-labelledby': 'open-heading' },
      h('h2', { id: 'open-heading' }, 'Open'),
      h('form', {
        id: 'open-project',
        onsubmit: (event) => { event.preventDefault(); opened(openFolder.value.trim()); },
      },
      h('label', {}, 'Folder ', openFolder), ' ',
      h('button', { type: 'submit' }, 'Open')),
      h('h3', {}, 'Recent projects'),
      recent.length === 0 ? h('p', { class: 'muted' }, 'None yet.')
        : h('ul', { class: 'recent' }, recent.map((project) => h('li', {},
          h('button', { type: 'button', class: 'link', disabled: !project.exists, onclick: () => opened(project.folder) },
            project.name),
          h('span', { class: 'muted' }, ` ${project.folder}${project.exists ? '' : ' (missing)'}`))))));
}
