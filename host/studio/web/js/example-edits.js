// Editing a class and its examples: rename the class (and its namesake under
// the other holder, when the person wants), remove the chosen examples to the
// project's trash, move them to another class, and undo the last removal.
import { get, post } from './api.js';
import { counterpartOf } from './class-pairs.js';
import { ask } from './dialogs.js';
import { attempt, h, notify } from './dom.js';

export const plural = (count, one) => `${count} ${one}${count === 1 ? '' : 's'}`;

// What an edit of examples did, with the files it could not do.
function report(result, done, what) {
  const problems = result.files.filter((file) => file.problem);
  const text = `${plural(result[done], 'file')} ${what}`;
  notify(problems.length ? `${text}; ${problems.map((file) => `${file.path}: ${file.problem}`).join('; ')}` : text,
    problems.length ? 'error' : 'info');
}

export async function renameClass(holders, target, state) {
  const current = target.item.split('/').pop();
  const name = await ask({ caption: 'Rename class', text: `New name of ${target.title}`, input: true,
    value: current, yes: 'Rename' });
  if (name === null || name.trim() === '' || name === current) return;
  const partner = counterpartOf(holders, target.item);
  const renamed = await post('/api/project/classes/rename', { item: target.item, name });
  let text = `Class ${target.title} renamed to ${name}`;
  // A class is learnt from train and measured on test by one name.
  if (partner && await ask({ caption: 'Rename its counterpart too?',
    text: `${partner.holder} has a class ${partner.name} too. Rename it to ${name} as well?`,
    yes: 'Rename both', no: 'Only this one' }) !== null) {
    // A refusal of the second stays on the page as the notice.
    const other = await attempt(() => post('/api/project/classes/rename', { item: partner.path, name }));
    if (!other) text = '';
    else text += `, and ${partner.holder} / ${partner.name} too`;
  }
  if (text) notify(text);
  await state.select(renamed.renamed);
}

// The tools for the chosen examples of `target`. `changed()` lists the
// examples and the classes anew after an edit.
export function createEditTools({ target, targets, selection, changed }) {
  const count = h('span', { id: 'selection-count' });
  const remove = h('button', { type: 'button', id: 'delete-selected', title: 'Move the chosen examples to the trash (Delete)',
    onclick: () => attempt(removeChosen) }, 'Delete');
  const others = targets.filter((other) => other.item && other.item !== target.item);
  const move = h('select', { id: 'move-to', 'aria-label': 'Move the chosen examples to another class',
    onchange: () => attempt(async () => {
      const to = move.value;
      move.value = '';
      if (!to) return;
      report(await post('/api/project/examples/move', { paths: selection.paths(), to }), 'moved',
        `moved to ${targets.find((other) => other.item === to).title}`);
      await changed();
    }) },
  h('option', { value: '' }, 'Move to…'),
  others.map((other) => h('option', { value: other.item }, other.title)));
  const undo = h('button', { type: 'button', id: 'undo-remove', onclick: () => attempt(async () => {
    report(await post('/api/project/examples/restore'), 'restored', 'restored from the trash');
    await changed();
  }) }, 'Undo');
  const bar = h('div', { class: 'selection-tools', id: 'selection-tools', role: 'toolbar',
    'aria-label': 'Chosen examples', hidden: true }, count, remove, others.length ? move : null, undo);
  let undoable = 0;

  function show(chosen) {
    count.textContent = chosen ? `${chosen} chosen` : '';
    remove.hidden = !chosen;
    move.hidden = !chosen;
    undo.hidden = !undoable;
    undo.textContent = `Undo removal (${plural(undoable, 'file')})`;
    bar.hidden = !chosen && !undoable;
  }

  async function removeChosen() {
    const paths = selection.paths();
    if (!paths.length) return;
    report(await post('/api/project/examples/remove', { paths }), 'removed', 'moved to the project\'s trash');
    await changed();
  }

  return {
    element: bar,
    removeChosen,
    show: (chosen) => show(chosen.size),
    // Whether the trash holds a removal to undo, asked anew after each listing.
    // The examples chosen are counted once the answer is in: the person may
    // have chosen some while it was on its way.
    async update() {
      undoable = (await get('/api/project/trash')).lastRemoval;
      show(selection.paths().length);
    },
  };
}
