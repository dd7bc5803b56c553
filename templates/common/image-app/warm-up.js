// Warming up the models of an app while its spinner shows, so that the first
// classification after "ready" is as quick as the later ones.

// The first pass compiles and allocates every operation, and the browser
// optimises its WebAssembly code only once it has run a few times: `pass`
// is repeated, at most `passes` times, until it takes no less than 90 % of
// the time of the pass before it.
export async function warmUp(pass, { passes = 5 } = {}) {
  let previous = Infinity;
  for (let count = 0; count < passes; count += 1) {
    const started = performance.now();
    await pass();
    const time = performance.now() - started;
    if (time >= previous * 0.9) return;
    previous = time;
  }
}
