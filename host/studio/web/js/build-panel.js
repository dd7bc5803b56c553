// The build: its log streamed live as Server-Sent Events, the step and the
// progress, Stop, the exit status; afterwards the accuracy, the built app
// live, the test's confusion and wrong examples, the training curves and the
// PDF reports.
import { fileUrl, get, post } from './api.js';
import { attempt, h, notify } from './dom.js';
import { buildProgress, doneShare, failureOf, shown, warningsOf, withinText } from './build-steps.js';
import { untestedClasses } from './class-pairs.js';
import { lineChart } from './line-chart.js';
import { liveView } from './live-view.js';
import { testResultsView } from './test-results.js';

// Accuracy-like and loss-like curves of one training go on separate charts.
function chartsOf(chart) {
  const groups = new Map();
  for (const curve of chart.curves) {
    const kind = curve.name.includes('acc') ? 'accuracy' : 'loss';
    if (!groups.has(kind)) groups.set(kind, []);
    groups.get(kind).push(curve);
  }
  return [...groups].map(([kind, curves]) => lineChart(`${chart.title}: ${kind}`, curves));
}

// `openExample(item, file)` shows a test example in its class folder.
export function createBuildPanel({ openExample }) {
  const step = h('span', { id: 'build-step' }, 'No build yet.');
  const bar = h('progress', { id: 'build-progress', max: 1, value: 0 });
  const within = h('span', { id: 'build-within', class: 'muted' });
  const status = h('span', { id: 'build-status' });
  const stop = h('button', { type: 'button', id: 'build-stop', disabled: true,
    onclick: () => attempt(() => post('/api/project/build/stop')) }, 'Stop');
  const log = h('pre', { id: 'build-log', class: 'log' });
  const reason = h('div', { id: 'build-failure', class: 'build-failure', hidden: true });
  const warnings = h('div', { id: 'build-warnings', class: 'build-warnings', hidden: true });
  const results = h('div', { id: 'results' });
  const panel = h('section', { class: 'panel', id: 'build-panel' },
    h('h2', {}, 'Build'), h('div', { class: 'build-state' }, step, bar, within, stop, status), reason, warnings, log, results);
  let lines = [];
  let source = null;

  function show(ended, exit) {
    const progress = buildProgress(lines);
    step.textContent = progress.steps ? `Step ${progress.step} of ${progress.steps}: ${progress.title}`
      : (ended ? '' : 'Starting…');
    bar.value = doneShare(progress, ended, exit && exit.status);
    within.textContent = ended ? '' : withinText(progress);
    stop.disabled = ended;
    // A build that could not start says so in its status, a stopped one failed no step.
    showFailure(ended && !exit.failure && !exit.stopped && exit.status !== 0);
    const warned = ended ? showWarnings() : 0;
    if (!ended) {
      status.textContent = 'running';
      status.className = '';
    } else if (exit.failure) {
      status.textContent = `could not start: ${exit.failure}`;
      status.className = 'failed';
    } else {
      const marked = warned ? `, ${warned === 1 ? '1 warning' : `${warned} warnings`}` : '';
      status.textContent = `${exit.stopped ? 'stopped, ' : ''}exit status ${exit.status}${marked}`;
      status.className = exit.status !== 0 ? 'failed' : (warned ? 'warned' : 'succeeded');
    }
  }

  // The build's warnings (pictures left out, classes without pictures) as a
  // list; how many there are.
  function showWarnings() {
    const found = warningsOf(lines);
    warnings.hidden = found.length === 0;
    warnings.replaceChildren(h('strong', {}, 'Warnings'), h('ul', {}, found.map((text) => h('li', {}, text))));
    return found.length;
  }

  function showFailure(failed) {
    reason.hidden = !failed;
    if (!failed) return;
    const failure = failureOf(lines);
    reason.replaceChildren(
      h('strong', {}, failure.steps ? `The build failed in step ${failure.step} of ${failure.steps}: ${failure.title}`
        : 'The build failed before its first step'),
      failure.lines.length ? h('pre', {}, failure.lines.join('\n')) : '');
  }

  const appendToLog = (shownLines) => {
    if (shownLines.length) log.append(shownLines.map((line) => `${line}\n`).join(''));
  };

  async function showResults() {
    const [found, folders, project] = await Promise.all([get('/api/project/results'), get('/api/project/classes'),
      get('/api/project')]);
    const untested = found.builtAt ? untestedClasses(folders.holders) : [];
    const trained = folders.holders.filter((holder) => holder.name === 'train')
      .flatMap((holder) => holder.classes.map((item) => item.name));
    // Absent parts are left out: replaceChildren would show a null as "null".
    results.replaceChildren(...[
      found.accuracy ? h('p', { id: 'accuracy' }, 'Test accuracy: ', h('strong', {}, found.accuracy)) : null,
      untested.length ? h('p', { id: 'untested', class: 'warned' },
        `No test examples for ${untested.join(', ')}: the test accuracy leaves ${untested.length === 1 ? 'it' : 'them'}`
        + ' out. Add examples to the class of the same name under test.') : null,
      found.builtAt && project.preview ? liveView(project.preview, trained, found.test) : null,
      found.test ? testResultsView(found.test, found.builtAt, folders.holders, openExample) : null,
      h('div', { class: 'charts' }, found.charts.flatMap(chartsOf)),
      found.missingCurves.length
        ? h('ul', { class: 'curve-notes', id: 'curve-notes' }, found.missingCurves.map((note) => h('li', {}, note)))
        : null,
      ...found.reports.map((report) => h('figure', { class: 'report' },
        h('figcaption', {}, h('a', { href: fileUrl(report), target: '_blank' }, report)),
        h('object', { data: fileUrl(report), type: 'application/pdf', width: '100%', height: 480 }))),
    ].filter(Boolean));
  }

  function follow(from) {
    if (source) source.close();
    source = new EventSource(`/api/project/build/events?from=${from}`);
    source.addEventListener('line', (event) => {
      lines.push(JSON.parse(event.data));
      appendToLog([lines.at(-1)].filter(shown));
      log.scrollTop = log.scrollHeight;
      show(false);
    });
    source.addEventListener('end', (event) => {
      source.close();
      source = null;
      const exit = JSON.parse(event.data);
      show(true, exit);
      // Views that show what a build changes (the class view's left-out badges) follow this.
      document.dispatchEvent(new CustomEvent('build-finished', { detail: exit }));
      notify(`Build ended: ${status.textContent}`, exit.status === 0 ? 'info' : 'error');
      attempt(showResults);
    });
  }

  return {
    element: panel,
    async start(command) {
      await post('/api/project/build', { command });
      lines = [];
      log.textContent = '';
      warnings.hidden = true;
      results.replaceChildren();
      show(false);
      follow(0);
    },
    // A build started before the page was (re)loaded.
    async resume() {
      const { build } = await get('/api/project/build');
      if (!build) {
        await showResults();
        return;
      }
      lines = build.lines;
      log.textContent = '';
      appendToLog(lines.filter(shown));
      if (build.running) {
        show(false);
        follow(lines.length);
      } else {
        show(true, build);
        await showResults();
      }
    },
  };
}
