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

// A message at the bottom of the page; errors stay until the next notice.
export function notify(text, kind = 'info') {
  const notice = document.getElementById('notice');
  notice.textContent = text;
  notice.className = kind;
  clearTimeout(noticeTimer);
  if (kind !== 'error') noticeTimer = setTimeout(() => { notice.textContent = ''; notice.className = ''; }, 6000);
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
