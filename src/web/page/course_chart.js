// The course of the game as one SVG, drawn from the module's series (day, cash, popularity,
// Drabuł's cash, Drabuł's popularity): both cash lines against the left axis, both popularity
// lines dashed against the right one, as the desktop's "Wykres" draws them. Beside it a table of
// the same figures week by week, for a screen reader.
import { translated } from './language.js';

const svgNs = 'http://www.w3.org/2000/svg';
const size = { width: 580, height: 300, left: 64, right: 60, top: 16, bottom: 64 };
const player = '#1f5fbf';
const rival = '#c03020';
const week = 7;

function svg(name, attributes = {}, text) {
  const element = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Round bounds beyond the values, as the desktop's axis takes them.
function moneyRange(days) {
  let low = 0;
  let high = 1000;
  for (const [, cash, , rivalCash] of days) {
    low = Math.min(low, cash, rivalCash);
    high = Math.max(high, cash, rivalCash);
  }
  const step = 10 ** Math.floor(Math.log10(Math.max(high - low, 1)));
  return [Math.floor(low / step) * step, Math.ceil(high / step) * step];
}

// To the grosz, grouped as the visitor's languages group numbers, with their separator.
export function money(amount, separator) {
  const wanted = [...(navigator.languages || []), navigator.language].filter(Boolean);
  try {
    const format = new Intl.NumberFormat(wanted, { minimumFractionDigits: 2, maximumFractionDigits: 2 });
    const parts = format.formatToParts(amount);
    if (parts.some((p) => p.type === 'decimal' && p.value === separator)) return `${format.format(amount)} zł`;
  } catch (e) {
    // A language tag Intl does not take: the plain form below.
  }
  return `${amount.toFixed(2).replace('.', separator)} zł`;
}

export function courseChart(days, separator) {
  const plotWidth = size.width - size.left - size.right;
  const plotHeight = size.height - size.top - size.bottom;
  const lastDay = Math.max(days.length ? days.at(-1)[0] : 1, week);
  const [low, high] = moneyRange(days);
  const x = (day) => size.left + ((day - 1) / (lastDay - 1)) * plotWidth;
  const yMoney = (amount) => size.top + (1 - (amount - low) / (high - low)) * plotHeight;
  const yPopularity = (value) => size.top + (1 - value / 100) * plotHeight;

  const chart = svg('svg', { viewBox: `0 0 ${size.width} ${size.height}`, width: size.width, height: size.height,
    role: 'img', 'aria-label': translated('Wykres kasy i popularności obu sklepów; te same wartości są w tabeli obok.'),
    class: 'course-chart' });
  const axisText = { 'font-size': 11, fill: '#000' };
  for (let i = 0; i <= 4; ++i) {
    const amount = low + ((high - low) * i) / 4;
    const y = yMoney(amount);
    chart.append(svg('line', { x1: size.left, x2: size.left + plotWidth, y1: y, y2: y, stroke: '#ddd' }));
    chart.append(svg('text', { ...axisText, x: size.left - 6, y: y + 4, 'text-anchor': 'end' },
      Math.round(amount).toLocaleString(navigator.languages)));
    chart.append(svg('text', { ...axisText, x: size.left + plotWidth + 6, y: y + 4 }, String(25 * i)));
  }
  for (let i = 0; i <= 4; ++i) {
    const day = Math.round(1 + ((lastDay - 1) * i) / 4);
    chart.append(svg('text', { ...axisText, x: x(day), y: size.top + plotHeight + 16, 'text-anchor': 'middle' }, String(day)));
  }
  chart.append(svg('rect', { x: size.left, y: size.top, width: plotWidth, height: plotHeight, fill: 'none', stroke: '#888' }));
  const bold = { ...axisText, 'font-weight': 'bold' };
  chart.append(svg('text', { ...bold, x: size.left + plotWidth / 2, y: size.top + plotHeight + 32, 'text-anchor': 'middle' },
    translated('Dzień')));
  chart.append(svg('text', { ...bold, transform: `translate(14 ${size.top + plotHeight / 2}) rotate(-90)`, 'text-anchor': 'middle' },
    translated('Kasa (zł)')));
  chart.append(svg('text', { ...bold, transform: `translate(${size.width - 16} ${size.top + plotHeight / 2}) rotate(90)`,
    'text-anchor': 'middle' }, translated('Popularność')));

  const lines = [
    [translated('Twoja kasa'), player, '', (d) => yMoney(d[1])],
    [translated('Kasa Drabuła'), rival, '', (d) => yMoney(d[3])],
    [translated('Twoja popularność'), player, '6 4', (d) => yPopularity(d[2])],
    [translated('Popularność Drabuła'), rival, '6 4', (d) => yPopularity(d[4])],
  ];
  lines.forEach(([name, colour, dash, y], i) => {
    const points = days.map((d) => `${x(d[0]).toFixed(1)},${y(d).toFixed(1)}`).join(' ');
    chart.append(svg('polyline', { points, fill: 'none', stroke: colour, 'stroke-width': dash ? 1.5 : 2,
      'stroke-dasharray': dash || 'none', 'data-series': name }));
    const legendX = size.left + i * 122;
    const legendY = size.height - 10;
    chart.append(svg('line', { x1: legendX, x2: legendX + 18, y1: legendY - 4, y2: legendY - 4, stroke: colour,
      'stroke-width': 2, 'stroke-dasharray': dash || 'none' }));
    chart.append(svg('text', { ...axisText, x: legendX + 22, y: legendY }, name));
  });
  return chart;
}

export function courseTable(days, separator) {
  const table = document.createElement('table');
  table.className = 'course-table';
  table.createCaption().textContent = translated('Tydzień po tygodniu');
  const head = table.createTHead().insertRow();
  for (const title of ['Dzień', 'Twoja kasa', 'Popularność', 'Kasa Drabuła', 'Popularność Drabuła']) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = translated(title);
    head.append(cell);
  }
  table.createTBody();
  updateCourseTable(table, days, separator);
  return table;
}

// Day 1, each day that starts a week, and the latest day. Rows and cells that stay the same are
// left alone, so that a screen reader reading the table keeps its place as the days go by.
export function updateCourseTable(table, days, separator) {
  const body = table.tBodies[0];
  const wanted = days.filter((d, i) => (d[0] - 1) % week === 0 || i === days.length - 1)
    .map((d) => [String(d[0]), money(d[1], separator), String(d[2]), money(d[3], separator), String(d[4])]);
  wanted.forEach((texts, i) => {
    const row = body.rows[i] || body.insertRow();
    texts.forEach((text, j) => {
      const cell = row.cells[j] || row.insertCell();
      if (cell.textContent !== text) cell.textContent = text;
    });
  });
  while (body.rows.length > wanted.length) body.deleteRow(-1);
}
