// The studio page: the start page, or the open project.
import { get, setProjectFiles } from './api.js';
import { attempt } from './dom.js';
import { closeCamera } from './recorders.js';
import { showProjectPage } from './project-page.js';
import { showStartPage } from './start-page.js';

const view = document.getElementById('view');
const title = document.getElementById('project-title');

// The project the studio has open; false when it has none.
async function openProject() {
  const project = await get('/api/project');
  if (!project) return false;
  setProjectFiles(project.files);
  title.textContent = `${project.name} (${project.product || project.kind}) ${project.folder}`;
  history.replaceState(null, '', '#project');
  await showProjectPage(view, project);
  return true;
}

async function showStart() {
  closeCamera();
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
  if (!await openProject()) await showStart();
});
