// The two result panels: the winning class with its percentage, and the bar
// chart of all classes.
import { lazy, Suspense } from 'react';
import { loadBeforeReady } from '../../utils/before-ready.js';
import { CLASS_COLOURS } from './colours.js';

const loadChart = () => import('./BarChart.jsx');
const BarChart = lazy(loadChart);
// The chart comes with the first result; fetched while the models load, it
// does not slow that first answer down.
loadBeforeReady(() => loadChart().catch(() => {}));

// layout: { width, nameSize, chartMarginLeft, panelHeight, colours? } of the app;
// busy while an input is classified.
// The winner is shown on its class colour rather than in it: dark text on the
// light class colours stays readable.
export default function Result({ result, layout, busy = false }) {
  const colours = layout.colours ?? CLASS_COLOURS;
  const colour = result && result.index >= 0 ? colours[result.index] : undefined;
  return (
    <section className="result" style={{ maxWidth: layout.width }} aria-live="polite" aria-busy={busy}>
      <div className="panel" style={{ height: layout.panelHeight }}>
        <h2>Result</h2>
        {result && (
          <div className="winner" style={{ background: colour }}>
            {result.score !== null && <div className="score" data-testid="score">{`${result.score} %`}</div>}
            <div className="class-name" data-testid="class-name" style={{ fontSize: layout.nameSize }}>
              {result.objectClass}
            </div>
          </div>
        )}
      </div>
      <div className="panel chart" style={{ height: layout.panelHeight }}>
        <h2>Percentage</h2>
        {result && (
          <Suspense fallback={null}>
            <div className="chart-area">
              <BarChart rows={result.array} colours={colours} marginLeft={layout.chartMarginLeft} />
            </div>
          </Suspense>
        )}
      </div>
    </section>
  );
}
