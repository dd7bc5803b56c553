// Publish All with the publishing account: a folder (the default folder when
// left empty), an ftp:// or ftps:// address; the public address as a link
// and the preview of the app published to a folder.
import { post } from './api.js';
import { h, notify } from './dom.js';

export function createPublishPanel(project) {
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
  const outcome = h('div', { id: 'publish-outcome' });
  const address = (url) => (url ? h('p', {}, 'Public address: ', h('a', { href: url, target: '_blank', id: 'public-url' }, url)) : null);
  outcome.replaceChildren(address(project.publicUrl) || '');

  return {
    element: h('section', { class: 'panel', id: 'publish-panel' }, h('h2', {}, 'Publish'),
      h('form', { onsubmit: (event) => event.preventDefault() },
        toLabel, h('details', {}, h('summary', {}, 'FTP account'), hostLabel, portLabel, loginLabel, passwordLabel)),
      outcome),
    async publish() {
      const reply = await post('/api/project/publish', {
        to: to.value.trim(), host: host.value.trim(), port: port.value.trim(),
        login: login.value.trim(), password: password.value,
      });
      const published = reply.messages.join(' ') || `Published ${reply.files} files`;
      notify(reply.buildWarning ? `${published} ${reply.buildWarning}` : published, reply.buildWarning ? 'error' : 'info');
      outcome.replaceChildren(
        reply.buildWarning ? h('p', { class: 'failed', id: 'publish-warning' }, reply.buildWarning) : '',
        h('p', {}, `${reply.files} files to ${reply.target}`),
        address(reply.publicUrl) || '',
        reply.preview ? h('p', {}, h('a', { href: reply.preview, target: '_blank', rel: 'noopener', id: 'preview-link' },
          'Open the preview of the published app')) : '',
        reply.saveError ? h('p', { class: 'failed' }, reply.saveError) : '');
    },
  };
}
