// A small SVG line chart of per-epoch values.
const WIDTH = 420;
const HEIGHT = 220;
const MARGIN = { left: 44, right: 12, top: 24, bottom: 30 };
const COLOURS = ['#1f6fd1', '#d1571f', '#2a9d4b', '#8a3fc1'];
const SVG = 'http://www.w3.org/2000/svg';

function svg(tag, attributes, text) {
  const element = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// `curves`: [{ name, values }]; the y axis spans the values (0 .. 1 for
// shares when they fit).
export function lineChart(title, curves) {
  const values = curves.flatMap((curve) => curve.values).filter(Number.isFinite);
  const epochs = Math.max(1, ...curves.map((curve) => curve.values.length));
  let low = Math.min(0, ...values);
  let high = Math.max(...values, 0);
  if (values.every((v) => v >= 0 && v <= 1)) { low = 0; high = 1; }
  if (high === low) high = low + 1;
  const x = (i) => MARGIN.left + (epochs === 1 ? 0 : (i / (epochs - 1)) * (WIDTH - MARGIN.left - MARGIN.right));
  const y = (v) => HEIGHT - MARGIN.bottom - ((v - low) / (high - low)) * (HEIGHT - MARGIN.top - MARGIN.bottom);
  const chart = svg('svg', { viewBox: `0 0 ${WIDTH} ${HEIGHT}`, class: 'chart', role: 'img', 'aria-label': title });
  chart.append(svg('text', { x: MARGIN.left, y: 16, class: 'chart-title' }, title));
  chart.append(svg('line', { x1: MARGIN.left, y1: y(low), x2: WIDTH - MARGIN.right, y2: y(low), class: 'axis' }));
  chart.append(svg('line', { x1: MARGIN.left, y1: y(low), x2: MARGIN.left, y2: y(high), class: 'axis' }));
  for (const tick of [low, (low + high) / 2, high]) {
    chart.append(svg('text', { x: MARGIN.left - 6, y: y(tick) + 4, class: 'tick', 'text-anchor': 'end' },
      Number(tick.toPrecision(3)).toString()));
  }
  chart.append(svg('text', { x: WIDTH - MARGIN.right, y: HEIGHT - 8, class: 'tick', 'text-anchor': 'end' },
    `epoch ${epochs}`));
  curves.forEach((curve, index) => {
    const colour = COLOURS[index % COLOURS.length];
    const points = curve.values.map((v, i) => `${x(i).toFixed(1)},${y(Number.isFinite(v) ? v : low).toFixed(1)}`);
    chart.append(svg('polyline', { points: points.join(' '), fill: 'none', stroke: colour, 'stroke-width': 2,
      class: 'curve', 'data-name': curve.name }));
    chart.append(svg('text', { x: MARGIN.left + 8 + index * 100, y: HEIGHT - 8, fill: colour, class: 'legend' },
      curve.name));
  });
  return chart;
}
