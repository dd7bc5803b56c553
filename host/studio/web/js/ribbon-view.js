// The module's two ribbon groups: the "Menu" commands (the split button and
// its drop-down, separators kept) and the "Build Options" edits with their
// labels, in the module's order. Enabled states follow the selection as the
// module's idle-time update set them.
import { h, withoutHotkey } from './dom.js';

// The two epoch counts, which every module has, after what the module's
// label calls them ("Train epoch Keras/Q-Net: [..] / [..]").
const OPTION_PURPOSES = { keras_epochs: 'Keras', qnet_epochs: 'Q-Net' };
// "X" and "/" between edits are signs, not names.
const isName = (label) => /[\p{L}\p{N}]{2,}/u.test(label);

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

// Each edit is named after the label before it; edits that only a sign
// separates from it ("192 X 192 X 1") share that name with their purpose or
// place, so that no two read alike.
function optionNames(options) {
  const groups = [];
  options.forEach((option, index) => {
    // Edits without a label of their own carry the one before them.
    const labelled = isName(option.label) && (index === 0 || option.label !== options[index - 1].label);
    if (labelled || groups.length === 0) groups.push({ name: option.label.replace(/:\s*$/, ''), options: [] });
    groups.at(-1).options.push(option);
  });
  return groups.flatMap(({ name, options: shared }) => shared.map((option, index) => {
    if (shared.length === 1) return name || 'Build option';
    return `${name || 'Build option'} (${OPTION_PURPOSES[option.key] || `${index + 1} of ${shared.length}`})`;
  }));
}

function optionEdits(options, change) {
  const names = optionNames(options);
  return options.map((option, index) => {
    const input = h('input', {
      value: option.text,
      disabled: !option.enabled,
      size: Math.max(4, option.text.length + 1),
      inputmode: 'numeric',
      dataset: { key: option.key || String(option.tag) },
      'aria-label': names[index],
    });
    input.addEventListener('change', () => change(option.key || String(option.tag), input.value.trim(), input));
    return h('label', { class: 'option' }, h('span', { 'aria-hidden': 'true' }, option.label), input);
  });
}

export function renderRibbon(container, groups, { run, change }) {
  container.replaceChildren(...groups.map((group) => h('section', { class: 'ribbon-group' },
    h('h2', {}, group.caption),
    h('div', { class: 'commands' }, commandButtons(group.commands, run)),
    group.options.length ? h('div', { class: 'options' }, optionEdits(group.options, change)) : null)));
}
