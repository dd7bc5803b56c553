// What the last build's test found, as its evaluation counted it: the
// confusion of the classes and the examples it named wrongly. A wrongly filed
// example is the commonest cause of a poor model, so each wrong one opens its
// class folder.
import { thumbnailUrl } from './api.js';
import { h } from './dom.js';

const PICTURE = /\.(jpe?g|png|gif|bmp|webp)$/i;

const folderOf = (file) => file.split('/').slice(0, -1).join('/');
const nameOf = (file) => file.split('/').pop();

// The class (its item path) whose folder holds `file`, from the class
// folders of /api/project/classes; empty when none does.
export function classOfFile(holders, file) {
  const folder = folderOf(file);
  for (const holder of holders) {
    const found = holder.classes.find((item) => item.folder === folder);
    if (found) return found.path;
  }
  return '';
}

// Rows: the examples' classes, columns: the answers. The share of a row's
// examples in each cell shades it, so that a confusion stands out at a glance.
export function confusionTable(test) {
  const answers = test.nothing === null ? test.classes : [...test.classes, test.nothing];
  const head = h('tr', {}, h('th', { scope: 'col', class: 'corner' }, 'Class \\ answer'),
    answers.map((answer) => h('th', { scope: 'col' }, answer)), h('th', { scope: 'col' }, 'Right'));
  const rows = test.matrix.map((row, index) => {
    const total = row.reduce((sum, count) => sum + count, 0);
    return h('tr', {}, h('th', { scope: 'row' }, test.classes[index]),
      row.map((count, column) => {
        const share = total ? count / total : 0;
        const kind = column === index ? 'right' : (count ? 'wrong' : 'none');
        return h('td', { class: kind, style: `--share: ${share.toFixed(3)}`,
          title: `${count} of ${total} ${test.classes[index]} examples answered ${answers[column]}` }, String(count));
      }),
      h('td', { class: 'row-share' }, total ? `${Math.round((100 * row[index]) / total)} %` : '–'));
  });
  return h('table', { class: 'confusion', id: 'confusion' },
    h('caption', {}, 'Test examples by class (rows) and by the model\'s answer (columns)'),
    h('thead', {}, head), h('tbody', {}, rows));
}

function wrongExample(example, builtAt, holders, open) {
  const item = example.file ? classOfFile(holders, example.file) : '';
  const label = `${example.class} taken for ${example.answer}`;
  const content = [
    example.file && PICTURE.test(example.file)
      ? h('img', { src: thumbnailUrl({ path: example.file, version: String(builtAt) }), width: 96, height: 96,
        alt: nameOf(example.file), loading: 'lazy' })
      : null,
    h('span', { class: 'wrong-file' }, example.file ? nameOf(example.file) : '(a file outside the project)'),
    h('span', { class: 'wrong-answer' }, label),
  ];
  if (!item) return h('li', { class: 'wrong-example', title: example.file || label }, content);
  return h('li', { class: 'wrong-example' }, h('button', { type: 'button', dataset: { file: example.file },
    title: `Open ${example.file} in its class folder`, onclick: () => open(item, example.file) }, content));
}

// The whole view; `open(item, file)` shows the class folder with the file.
export function testResultsView(test, builtAt, holders, open) {
  const shownAll = test.wrong.length === test.wrongCount;
  return h('section', { class: 'test-results', id: 'test-results' },
    h('h3', {}, 'See why'),
    confusionTable(test),
    test.wrongCount
      ? h('div', { class: 'wrong-examples' },
        h('p', {}, `${test.wrongCount} test ${test.wrongCount === 1 ? 'example was' : 'examples were'} answered wrongly`
          + `${shownAll ? '' : ` (the first ${test.wrong.length} shown)`}. A wrongly filed example is the commonest`
          + ' cause: open one to see it among its class.'),
        h('ul', { id: 'wrong-examples' }, test.wrong.map((example) => wrongExample(example, builtAt, holders, open))))
      : h('p', {}, 'Every test example was answered rightly.'));
}
