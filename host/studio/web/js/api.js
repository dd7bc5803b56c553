// The studio's routes. Every call carries the access cookie (same origin);
// a refusal comes back as an Error with the server's message.

async function answer(response) {
  const type = response.headers.get('Content-Type') || '';
  const body = type.startsWith('application/json') ? await response.json() : null;
  if (!response.ok) throw new Error((body && body.error) || `${response.status} ${response.statusText}`);
  return body;
}

export async function get(path, parameters = {}) {
  const query = new URLSearchParams(parameters).toString();
  return answer(await fetch(query ? `${path}?${query}` : path, { cache: 'no-store' }));
}

export async function post(path, body = {}) {
  return answer(await fetch(path, {
    method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body),
  }));
}

// Files (File or Blob with a name) into a class, or into the data folder
// when `item` is empty.
export async function importFiles(item, files) {
  const form = new FormData();
  form.append('item', item || '');
  for (const file of files) form.append('file', file, file.name);
  return answer(await fetch('/api/project/import', { method: 'POST', body: form }));
}

// The project's files come from another origin (another port), which can
// reach none of the studio's routes: a page of the project is never shown
// with the studio's rights. Its address comes with the project.
let projectFiles = '';
export function setProjectFiles(base) {
  projectFiles = base || '';
}
export const fileUrl = (path) => projectFiles + path.split('/').map(encodeURIComponent).join('/');
export const thumbnailUrl = (file) => `/api/project/thumbnail?${new URLSearchParams({ path: file.path, v: file.version })}`;
