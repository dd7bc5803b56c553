// The studio page: the start page, or the open project.
import { get } from './api.js';
import { attempt } from './dom.js';
import { showProjectPage } from './project-page.js';
import { showStartPage } from './start-page.js';

const view = document.getElementById('view');
const title = document.getElementById('project-title');

async function openProject() {
  const project = await get('/api/project');
  title.textContent = `${project.name} (${project.product || project.kind}) ${project.folder}`;
  history.replaceState(null, '', '#project');
  await showProjectPage(view, project);
}

async function showStart() {
  title.textContent = '';
  history.replaceState(null, '', '#');
  await showStartPage(view, openProject);
}

document.getElementById('home').addEventListener('click', (event) => {
  event.preventDefault();
  attempt(showStart);
});

// A project opened before (the command line's folder, or a reload) comes
// back; otherwise the start page.
attempt(async () => {
  try {
    await openProject();
  } catch {
    await showStart();
  }
});
