// Choosing several examples of a class, as in a file manager: a click
// chooses one, Ctrl-click adds or takes away one, Shift-click the run from
// the last one clicked; with the keyboard the arrows move (Shift extends),
// Space adds or takes away, Ctrl+A takes all, Escape none.

// `order()` gives the example paths in the order shown; `figureOf(path)` the
// element shown for one, or null while it is not on the page yet;
// `show(element, chosen)` marks it.
export function createSelection({ order, figureOf, show, changed }) {
  const chosen = new Set();
  let anchor = null;
  let focused = null;

  const mark = () => {
    for (const path of order()) {
      const figure = figureOf(path);
      if (figure) show(figure, chosen.has(path));
    }
    changed(chosen);
  };
  const range = (from, to) => {
    const paths = order();
    const [a, b] = [paths.indexOf(from), paths.indexOf(to)].sort((x, y) => x - y);
    return a < 0 ? [to] : paths.slice(a, b + 1);
  };
  const focus = (path) => {
    focused = path;
    const figure = figureOf(path);
    if (figure) figure.focus();
  };

  return {
    paths: () => order().filter((path) => chosen.has(path)),
    has: (path) => chosen.has(path),
    clear() {
      chosen.clear();
      anchor = null;
      mark();
    },
    // The examples listed anew: what is gone is no longer chosen.
    keepListed() {
      const listed = new Set(order());
      for (const path of [...chosen]) if (!listed.has(path)) chosen.delete(path);
      mark();
    },
    click(path, { ctrlKey, metaKey, shiftKey }) {
      if (shiftKey && anchor) {
        if (!(ctrlKey || metaKey)) chosen.clear();
        for (const each of range(anchor, path)) chosen.add(each);
      } else if (ctrlKey || metaKey) {
        if (chosen.has(path)) chosen.delete(path);
        else chosen.add(path);
        anchor = path;
      } else {
        chosen.clear();
        chosen.add(path);
        anchor = path;
      }
      focused = path;
      mark();
    },
    // True when the key was one of the selection's. `current` is the example
    // that has the focus, when one has.
    key(event, current) {
      if (current) focused = current;
      const paths = order();
      if (!paths.length) return false;
      const at = Math.max(0, paths.indexOf(focused));
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
        for (const path of paths) chosen.add(path);
        mark();
        return true;
      }
      if (event.key === 'Escape') {
        this.clear();
        return true;
      }
      if (event.key === ' ' && focused) {
        this.click(focused, { ctrlKey: true });
        return true;
      }
      const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
      if (!step) return false;
      const next = paths[Math.min(paths.length - 1, Math.max(0, focused === null ? 0 : at + step))];
      if (event.shiftKey) {
        if (!anchor) anchor = focused || next;
        chosen.clear();
        for (const each of range(anchor, next)) chosen.add(each);
        mark();
      } else if (!(event.ctrlKey || event.metaKey)) {
        this.click(next, {});
      }
      focus(next);
      return true;
    },
  };
}
