// Small helpers to build elements and show notices.

export function h(tag, attributes = {}, ...children) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined || value === null || value === false) continue;
    if (name.startsWith('on')) element.addEventListener(name.slice(2), value);
    else if (name === 'dataset') Object.assign(element.dataset, value);
    else element.setAttribute(name, value === true ? '' : value);
  }
  element.append(...children.flat().filter((child) => child !== null && child !== undefined && child !== false));
  return element;
}

let noticeTimer = null;
let noticeRoom = null;

// The notice bar is fixed at the bottom of the window: while it shows, the
// page ends as much lower as the bar is high (also when the window's width
// makes it wrap), so that the log and the tree can be scrolled clear of it.
// An error stays until it is dismissed or the next notice.
function showNotice(text, kind) {
  const notice = document.getElementById('notice');
  if (!noticeRoom) {
    noticeRoom = new ResizeObserver(() => {
      document.body.style.paddingBottom = notice.offsetHeight ? `${notice.offsetHeight}px` : '';
    });
    noticeRoom.observe(notice);
  }
  clearTimeout(noticeTimer);
  notice.replaceChildren(...(text ? [h('span', {}, text),
    h('button', { type: 'button', class: 'small', 'aria-label': 'Dismiss the notice',
      onclick: () => showNotice('') }, '×')] : []));
  notice.className = text ? kind : '';
}

export function notify(text, kind = 'info') {
  showNotice(text, kind);
  if (kind !== 'error') noticeTimer = setTimeout(() => showNotice(''), 6000);
}

// Runs an action and shows its failure as a notice instead of losing it.
export async function attempt(action) {
  try {
    return await action();
  } catch (error) {
    notify(error.message, 'error');
    return undefined;
  }
}

// "Create &Class" as a person reads it.
export function withoutHotkey(caption) {
  return caption.replace(/&(.)/g, '$1');
}
