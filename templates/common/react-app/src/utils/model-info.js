// Addresses of the app's run-time files and its class list.

// A path relative to the page, as an absolute URL (a worker resolves relative
// URLs against its own script, not the page).
export const address = (relative) => new URL(relative, document.baseURI).href;

// model_info.json holds `classes`, the class names in engine output order.
export async function readClassNames(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  const { classes } = await response.json();
  if (!Array.isArray(classes) || classes.length === 0) throw new Error(`${url}: no class list`);
  return classes;
}
