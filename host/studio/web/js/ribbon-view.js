// The module's two ribbon groups: the "Menu" commands (the split button and
// its drop-down, separators kept) and the "Build Options" edits with their
// labels, in the module's order. Enabled states follow the selection as the
// module's idle-time update set them.
import { h, withoutHotkey } from './dom.js';

function commandButtons(commands, run) {
  const buttons = [];
  for (const command of commands) {
    if (command.separator) {
      buttons.push(h('span', { class: 'separator', 'aria-hidden': 'true' }));
      continue;
    }
    buttons.push(h('button', {
      type: 'button',
      class: 'command',
      disabled: !command.enabled,
      dataset: { caption: command.caption },
      onclick: () => run(command.caption),
    }, withoutHotkey(command.caption)));
    buttons.push(...commandButtons(command.items, run));
  }
  return buttons;
}

function optionEdits(options, change) {
  return options.map((option) => {
    const input = h('input', {
      value: option.text,
      disabled: !option.enabled,
      size: Math.max(4, option.text.length + 1),
      dataset: { key: option.key || String(option.tag) },
      'aria-label': option.label,
    });
    input.addEventListener('change', () => change(option.key || String(option.tag), input.value.trim(), input));
    return h('label', { class: 'option' }, h('span', {}, option.label), input);
  });
}

export function renderRibbon(container, groups, { run, change }) {
  container.replaceChildren(...groups.map((group) => h('section', { class: 'ribbon-group' },
    h('h3', {}, group.caption),
    h('div', { class: 'commands' }, commandButtons(group.commands, run)),
    group.options.length ? h('div', { class: 'options' }, optionEdits(group.options, change)) : null)));
}
