// The chosen row's detail: its wheels, chart file and AUTO.DAT side by side
// at the same size and rotation, what differs between them, the wheels as a
// table of words, and every field of both records. Words are messages
// (words.js); the records' texts and values are shown as they are.

import { calendarDate } from './calendar.js';
import * as compare from './compare.js';
import { say, show as showText } from './language.js';
import { draw as drawWheel } from './wheel.js';
import { fieldMessage, list, message } from './words.js';

const made = (tag, properties = {}, ...children) => {
  const node = Object.assign(document.createElement(tag), properties);
  node.append(...children);
  return node;
};
// An element whose text is a message's words, or a text as it is.
const saying = (tag, value, properties = {}) => {
  const node = made(tag, properties);
  showText(node, value);
  return node;
};

function figure(kind, wheel, ascendant, differing, caption) {
  return made('figure', {}, drawWheel(kind, wheel, ascendant, differing, say(caption)), saying('figcaption', caption));
}

// One wheel's value in words: 6°52′ Pisces, with the value as stored
// where that is not already an angle of one turn.
function placeWords(value, angle) {
  const place = compare.inSign(angle);
  if (place === null) return Number.isNaN(value) ? message('place.notNumber') : message('place.notDrawn', { value: String(value) });
  return value >= 0 && value < 360 ? place : message('place.storedAs', { place, value: String(value) });
}

// The text alternative of the wheels: cusps and points, a column a wheel.
function wheelTable(wheels) {
  const head = made('tr', {}, saying('th', message('wheels.header'), { scope: 'col' }),
    ...wheels.map((w) => saying('th', w.caption, { scope: 'col' })));
  const rows = [];
  const add = (label, pick) => rows.push(made('tr', {}, saying('th', label, { scope: 'row' }),
    ...wheels.map((w) => saying('td', pick(w.wheel)))));
  wheels[0].wheel.cusps.forEach((_, i) => add(message('wheels.cusp', { n: i + 1 }), (w) => placeWords(w.cusps[i], w.cuspAngles[i])));
  wheels[0].wheel.points.forEach((_, i) => add(message('wheels.point', { n: i + 1 }), (w) => placeWords(w.points[i], w.pointAngles[i])));
  return made('details', {}, saying('summary', message('wheels.title')),
    made('table', { className: 'wheel-table' }, made('thead', {}, head), made('tbody', {}, ...rows)));
}

function fieldValue(name, value) {
  if (Array.isArray(value)) return saying('span', value.join(', '));
  if (value && typeof value === 'object') {
    return made('details', {}, saying('summary', message('detail.text', { text: value.text, length: value.length })),
      saying('span', value.hex, { className: 'raw' }));
  }
  if (name === 'julianDay') {
    const date = calendarDate(compare.numberOf(value));
    return saying('span', message('detail.julianDay', { value: String(value), date: date || message('detail.noDate') }));
  }
  return saying('span', String(value));
}

/** @param {import('./types').Layout} layout */
function fieldList(title, record, layout) {
  const fields = made('dl', { className: 'fields' });
  for (const field of layout.fields) {
    if (field.kind === 'unused' || !(field.name in record)) continue;
    const label = saying('dt', fieldMessage(field.name));
    label.dataset.field = field.name;
    fields.append(label, made('dd', {}, fieldValue(field.name, record[field.name])));
  }
  return made('section', {}, saying('h4', title), fields);
}

// A difference's name ("cusp 3", compare.js) as a message.
const differenceMessage = (name) => {
  const [kind, n] = name.split(' ');
  return message(`item.${kind}`, { n: Number(n) });
};

// what: { title, status (messages; status may be null), chart, auto
// (autodump's JSON of each record, or null) }.
/**
 * @param {import('./types').Layouts} layouts
 * @param {import('./types').Chart2auto} api
 */
export function show(container, api, layouts, what) {
  const normalize = api.normalizeDegrees;
  const file = layouts.run.autoFileName;
  const parts = [saying('h3', what.title, { id: 'detail-title' })];
  if (what.status) parts.push(saying('p', what.status, { className: 'status' }));
  const wheels = [];
  if (what.chart) wheels.push({ kind: 'chart', caption: message('detail.chartFile'), wheel: compare.wheelOf(what.chart, 'chart', layouts, normalize) });
  if (what.auto) wheels.push({ kind: 'auto', caption: message('detail.autoFile', { file }), wheel: compare.wheelOf(what.auto, 'auto', layouts, normalize) });
  const differing = what.chart && what.auto ? compare.differences(what.chart, what.auto, layouts, normalize) : [];
  const ascendant = Number.isFinite(wheels[0].wheel.cuspAngles[0]) ? wheels[0].wheel.cuspAngles[0] : 0;
  parts.push(made('div', { className: 'wheels' }, ...wheels.map((w) =>
    figure(w.kind, w.wheel, ascendant, w.kind === 'auto' ? differing : [], w.kind === 'auto'
      ? message('detail.autoWheel', { file, from: w.wheel.heldCusps + 1, to: w.wheel.cusps.length, held: w.wheel.heldCusps }) : w.caption))));
  if (what.chart && what.auto) {
    parts.push(saying('p', differing.length === 0 ? message('detail.same', { file })
      : message('detail.differs', { file, list: list(differing.map(differenceMessage)) }), { className: differing.length ? 'differs' : '' }));
  }
  if (what.chart) for (const note of compare.conversionNotes(what.chart, layouts)) parts.push(saying('p', note));
  parts.push(wheelTable(wheels.map((w) => ({ caption: w.caption, wheel: w.wheel }))));
  if (what.chart) parts.push(fieldList(message('detail.chartRecord'), what.chart, layouts.chart));
  if (what.auto) parts.push(fieldList(message('detail.autoRecord', { file }), what.auto, layouts.auto));
  container.replaceChildren(...parts);
}
