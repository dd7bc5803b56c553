// The app of the project: its preview straight from the project (what
// publishing would publish, no publishing needed), and Publish All with the
// publishing account: a folder (the default folder when left empty), an
// ftp:// or ftps:// address. A local folder is shown as its path with a
// button that opens it on the desktop (a browser opens no file:// link from
// a page); a web address as a link.
import { post } from './api.js';
import { attempt, h, notify } from './dom.js';

function folderLine(folder) {
  return h('p', { id: 'publish-folder' }, 'Publishing folder: ', h('code', {}, folder), ' ',
    h('button', { type: 'button', class: 'small', id: 'open-folder',
      onclick: () => attempt(async () => notify(`Opened ${(await post('/api/project/publish/open-folder')).opened}`)) },
    'Open folder'));
}

function publicAddress(url) {
  if (!url || url.startsWith('file:')) return null;
  return h('p', {}, 'Public address: ', h('a', { href: url, target: '_blank', rel: 'noopener', id: 'public-url' }, url));
}

// `published` runs after a publishing, to show the project as it is now.
export function createPublishPanel(project, published) {
  const field = (id, label, attributes = {}) => {
    const input = h('input', { id, name: id, ...attributes });
    return [input, h('label', {}, `${label} `, input)];
  };
  const [to, toLabel] = field('publish-to', 'Target', { placeholder: 'folder, ftp://host/dir or ftps://host/dir', size: 36 });
  const [host, hostLabel] = field('publish-host', 'Host', { size: 16 });
  const [port, portLabel] = field('publish-port', 'Port', { size: 5, inputmode: 'numeric' });
  const [login, loginLabel] = field('publish-login', 'Login', { size: 14, autocomplete: 'username' });
  const [password, passwordLabel] = field('publish-password', 'Password',
    { type: 'password', size: 14, autocomplete: 'current-password' });
  const button = h('button', { type: 'submit', class: 'primary', id: 'publish-button' }, 'Publish');
  const outcome = h('div', { id: 'publish-outcome', 'aria-live': 'polite' });
  outcome.replaceChildren(...[publicAddress(project.publicUrl),
    project.publishFolder ? folderLine(project.publishFolder) : null].filter(Boolean));

  const panel = {
    element: h('section', { class: 'panel', id: 'publish-panel', 'aria-labelledby': 'publish-heading' },
      h('h2', { id: 'publish-heading' }, 'Preview and publish'),
      h('p', {}, h('a', { href: project.preview, target: '_blank', rel: 'noopener', id: 'preview-link' },
        'Open the preview of the app'),
      h('span', { class: 'muted' }, ' (from the project, as publishing would publish it)')),
      h('form', {
        id: 'publish-form',
        onsubmit: (event) => {
          event.preventDefault();
          attempt(async () => {
            button.disabled = true;
            try {
              await panel.publish();
            } finally {
              button.disabled = false;
            }
            await published();
          });
        },
      },
      toLabel, button, h('details', {}, h('summary', {}, 'FTP account'), hostLabel, portLabel, loginLabel, passwordLabel)),
      outcome),
    async publish() {
      const reply = await post('/api/project/publish', {
        to: to.value.trim(), host: host.value.trim(), port: port.value.trim(),
        login: login.value.trim(), password: password.value,
      });
      const done = reply.messages.join(' ') || `Published ${reply.files} files`;
      notify(reply.buildWarning ? `${done} ${reply.buildWarning}` : done, reply.buildWarning ? 'error' : 'info');
      const toFolder = reply.preview !== null;
      outcome.replaceChildren(...[
        reply.buildWarning ? h('p', { class: 'failed', id: 'publish-warning' }, reply.buildWarning) : null,
        h('p', {}, `${reply.files} files to ${reply.target}`),
        publicAddress(reply.publicUrl),
        toFolder && reply.publishFolder ? folderLine(reply.publishFolder) : null,
        reply.saveError ? h('p', { class: 'failed' }, reply.saveError) : null].filter(Boolean));
    },
  };
  return panel;
}
