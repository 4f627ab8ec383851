// The chosen row's detail: its wheels, chart file and AUTO.DAT side by side
// at the same size and rotation, what differs between them, the wheels as a
// table of words, and every field of both records.

import { calendarDate } from './calendar.js';
import * as compare from './compare.js';
import { draw as drawWheel } from './wheel.js';

const made = (tag, properties = {}, ...children) => {
  const node = Object.assign(document.createElement(tag), properties);
  node.append(...children);
  return node;
};

function figure(kind, wheel, ascendant, differing, caption) {
  return made('figure', {}, drawWheel(kind, wheel, ascendant, differing, caption),
    made('figcaption', { textContent: caption }));
}

// One wheel's value as words: "6°52′ Pisces", with the value as stored
// where that is not already an angle of one turn.
function placeWords(value, angle) {
  const place = compare.inSign(angle);
  if (place === null) return Number.isNaN(value) ? 'not a number' : `${value} (not drawn)`;
  return value >= 0 && value < 360 ? place : `${place} (stored as ${value})`;
}

// The text alternative of the wheels: cusps and points, a column a wheel.
function wheelTable(wheels) {
  const head = made('tr', {}, made('th', { scope: 'col', textContent: '' }),
    ...wheels.map((w) => made('th', { scope: 'col', textContent: w.caption })));
  const rows = [];
  const add = (label, pick) => rows.push(made('tr', {}, made('th', { scope: 'row', textContent: label }),
    ...wheels.map((w) => made('td', { textContent: pick(w.wheel) }))));
  wheels[0].wheel.cusps.forEach((_, i) => add(`Cusp ${i + 1}`, (w) => placeWords(w.cusps[i], w.cuspAngles[i])));
  wheels[0].wheel.points.forEach((_, i) => add(`Point ${i + 1}`, (w) => placeWords(w.points[i], w.pointAngles[i])));
  return made('details', {}, made('summary', { textContent: 'The wheels in words' }),
    made('table', { className: 'wheel-table' }, made('thead', {}, head), made('tbody', {}, ...rows)));
}

function fieldValue(name, value) {
  if (Array.isArray(value)) return value.join(', ');
  if (value && typeof value === 'object') {
    return made('details', {}, made('summary', { textContent: `“${value.text}” (length ${value.length})` }),
      made('span', { className: 'raw', textContent: value.hex }));
  }
  if (name === 'julianDay') return `${value} (${calendarDate(compare.numberOf(value)) || 'no calendar date'})`;
  return String(value);
}

function fieldList(title, record, layout) {
  const list = made('dl', { className: 'fields' });
  for (const field of layout.fields) {
    if (field.kind === 'unused' || !(field.name in record)) continue;
    list.append(made('dt', { textContent: field.name }), made('dd', {}, fieldValue(field.name, record[field.name])));
  }
  return made('section', {}, made('h4', { textContent: title }), list);
}

// what: { title, status (a sentence or null), chart, auto (autodump's
// JSON of each record, or null) }.
/**
 * @param {import('./types').Layouts} layouts
 * @param {import('./types').Chart2auto} api
 */
export function show(container, api, layouts, what) {
  const normalize = api.normalizeDegrees;
  const parts = [made('h3', { id: 'detail-title', textContent: what.title })];
  if (what.status) parts.push(made('p', { className: 'status', textContent: what.status }));
  const wheels = [];
  if (what.chart) wheels.push({ kind: 'chart', caption: 'Chart file', wheel: compare.wheelOf(what.chart, 'chart', layouts, normalize) });
  if (what.auto) wheels.push({ kind: 'auto', caption: layouts.run.autoFileName, wheel: compare.wheelOf(what.auto, 'auto', layouts, normalize) });
  const differing = what.chart && what.auto ? compare.differences(what.chart, what.auto, layouts, normalize) : [];
  const ascendant = Number.isFinite(wheels[0].wheel.cuspAngles[0]) ? wheels[0].wheel.cuspAngles[0] : 0;
  parts.push(made('div', { className: 'wheels' }, ...wheels.map((w) =>
    figure(w.kind, w.wheel, ascendant, w.kind === 'auto' ? differing : [], w.kind === 'auto'
      ? `${w.caption} (cusps ${w.wheel.heldCusps + 1} to ${w.wheel.cusps.length} opposite 1 to ${w.wheel.heldCusps})` : w.caption))));
  if (what.chart && what.auto) {
    parts.push(made('p', { className: differing.length ? 'differs' : '', textContent: differing.length === 0
      ? `${layouts.run.autoFileName} holds every cusp and point as the converter writes them, within the six-byte rounding.`
      : `${layouts.run.autoFileName} holds otherwise than the converter writes them: ${differing.join(', ')}.` }));
  }
  if (what.chart) for (const note of compare.conversionNotes(what.chart, layouts)) parts.push(made('p', { textContent: note }));
  parts.push(wheelTable(wheels.map((w) => ({ caption: w.caption, wheel: w.wheel }))));
  if (what.chart) parts.push(fieldList('The chart record', what.chart, layouts.chart));
  if (what.auto) parts.push(fieldList(`The ${layouts.run.autoFileName} record`, what.auto, layouts.auto));
  container.replaceChildren(...parts);
}
