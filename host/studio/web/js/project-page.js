// The open project as its module presents it: the ribbon's groups, the
// project tree, the class folders with their examples, the build and
// publishing. Every command is the module's own, run on the server.
import { get, post } from './api.js';
import { attempt, h, notify, withoutHotkey } from './dom.js';
import { withModuleDialogs } from './dialogs.js';
import { createBuildPanel } from './build-panel.js';
import { renderClasses } from './class-view.js';
import { createPublishPanel } from './publish-panel.js';
import { renderRibbon } from './ribbon-view.js';
import { renderTree } from './tree-view.js';

export async function showProjectPage(view, project) {
  const ribbon = h('section', { class: 'ribbon', id: 'ribbon', 'aria-label': 'Commands and build options' });
  const tree = h('nav', { class: 'panel tree-panel', id: 'tree', 'aria-label': 'Project tree' });
  const classes = h('section', { class: 'panel', id: 'classes', 'aria-label': 'Classes and examples' });
  const build = createBuildPanel({ openExample: (item, file) => attempt(() => showExample(item, file)) });
  // Publishing from the panel's own button shows the project anew too.
  const publishing = createPublishPanel(project, () => refresh());
  view.replaceChildren(h('h1', { class: 'visually-hidden' }, `Project ${project.name}`), ribbon,
    h('div', { class: 'columns' }, tree, h('div', { class: 'main' }, classes, build.element, publishing.element)));

  const state = { selected: '' };
  const parentOf = (path) => path.split('/').slice(0, -1).join('/');

  async function refresh() {
    const [groups, roots] = await Promise.all([get('/api/project/ribbon', { select: state.selected }),
      get('/api/project/tree')]);
    renderRibbon(ribbon, groups, { run: (caption) => attempt(() => run(caption)), change: setOption });
    renderTree(tree, roots, state.select, state.selected);
    await renderClasses(classes, project, state);
  }

  async function setOption(key, value, input) {
    await attempt(async () => {
      await post('/api/project/options', { key, value });
      notify(`${key} = ${value} written to config.py`);
    });
    await attempt(refresh);
    input.blur();
  }

  // With `offered`, the name is the answer to the module's question.
  async function createClass(holder, offered) {
    const name = await withModuleDialogs(async (answers) => {
      const given = offered ? [offered, ...answers] : answers;
      if (given.length === 0) return post('/api/project/classes', { holder });
      return post('/api/project/classes', { holder, name: given[0] });
    });
    if (name && name.created) {
      state.selected = name.created;
      notify(`Class ${name.created} created`);
    }
    await refresh();
  }

  async function removeClass(item) {
    const reply = await withModuleDialogs((answers) => post('/api/project/classes/remove', { item, answers }));
    if (reply && reply.removed) {
      notify(`Class ${item} removed (its folder is in the trash)`);
      state.selected = parentOf(item);
    }
    await refresh();
  }

  async function run(caption) {
    const command = withoutHotkey(caption);
    if (command === 'Create Class') {
      // A class is made inside the chosen holder, or beside the chosen class.
      const holder = /\/(train|test)$/.test(state.selected) ? state.selected : parentOf(state.selected);
      await createClass(holder);
    } else if (command === 'Remove Class') {
      await removeClass(state.selected);
    } else if (command === 'Open Class') {
      const picker = document.getElementById('add-files');
      if (!picker) throw new Error('choose a class first');
      picker.click();
    } else if (command === 'Build' || command === 'Build All') {
      await build.start(caption);
    } else if (command === 'Publish All') {
      await publishing.publish();
      await refresh();
    } else {
      const reply = await withModuleDialogs((answers) => post('/api/project/click',
        { command: caption, select: state.selected, answers }));
      if (reply && reply.messages.length) notify(reply.messages.join(' '));
      await refresh();
    }
  }

  // A test example the build named wrongly, among the examples of its class.
  async function showExample(item, file) {
    state.selected = item;
    await refresh();
    const name = file.split('/').pop();
    const shown = [...document.querySelectorAll('#examples .example')].find((example) => example.title === name);
    (shown || classes).scrollIntoView({ block: 'center' });
    if (shown) shown.classList.add('flagged');
  }

  state.select = (path) => attempt(async () => {
    state.selected = path;
    await refresh();
  });
  state.createClass = (holder, offered) => attempt(() => createClass(holder, offered));
  state.refresh = refresh;
  await refresh();
  await build.resume();
}
