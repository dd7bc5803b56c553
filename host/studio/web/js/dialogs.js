// The module's dialogs shown to the person: an input query or a Yes/No
// question, with the module's own texts; and the studio's own questions in
// the same dialog.

// The text entered (with `input`), '' for Yes without input, or null for
// Cancel / No.
export function ask({ caption, text, input = false, value = '', yes = 'OK', no = 'Cancel' }) {
  const dialog = document.getElementById('ask');
  const field = document.getElementById('ask-input');
  document.getElementById('ask-caption').textContent = caption;
  document.getElementById('ask-text').textContent = text;
  document.getElementById('ask-yes').textContent = yes;
  document.getElementById('ask-no').textContent = no;
  field.hidden = !input;
  field.value = value;
  dialog.returnValue = '';
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? field.value : null), { once: true });
    dialog.showModal();
    if (input) {
      field.focus();
      field.select();
    }
  });
}

// Runs `request(answers)` until the module asks nothing more. Each dialog the
// module left pending is put to the person; a cancel ends it there (the
// module changed nothing on its cancelled dialog). Returns the last answer,
// or null after a cancel.
export async function withModuleDialogs(request) {
  const answers = [];
  for (;;) {
    const reply = await request(answers);
    if (!reply || !reply.pending) return reply;
    const { kind, caption, text } = reply.pending;
    const given = kind === 'input'
      ? await ask({ caption, text, input: true, yes: 'OK', no: 'Cancel' })
      : await ask({ caption: 'Confirm', text: `${text}?`, input: false, yes: 'Yes', no: 'No' });
    if (given === null && kind === 'input') return null;
    answers.push(kind === 'input' ? given : (given === null ? 'no' : 'yes'));
  }
}
