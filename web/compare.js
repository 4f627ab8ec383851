// A chart record beside its AUTO.DAT record: the cusps and points each
// wheel draws, at the angles the converter's own reduction gives, which of
// them AUTO.DAT holds otherwise than the converter writes them (beyond the
// six-byte real's rounding), and what the conversion does to the chart on
// purpose, in words. Records are autodump's JSON objects (api.dump).

import { fieldMessage, list, message } from './words.js';

const turn = 360;
const half = turn / 2;
const field = (layout, name) => layout.fields.find((f) => f.name === name);
const signs = ['aries', 'taurus', 'gemini', 'cancer', 'leo', 'virgo', 'libra', 'scorpio',
  'sagittarius', 'capricorn', 'aquarius', 'pisces'];

// A value of autodump's JSON as a number: doubles that are not numbers
// come as text ("NaN 0x...", "sNaN 0x...", "Infinity"), and so does a
// six-byte zero with stray bytes ("0 (bytes ...)").
export function numberOf(value) {
  if (typeof value === 'number') return value;
  const text = String(value);
  if (/^-?Infinity$/.test(text)) return text.startsWith('-') ? -Infinity : Infinity;
  return Number.parseFloat(text);
}

// Where the wheel draws a longitude: the converter's reduction to one
// turn, taken round once more where that still leaves more than a turn
// (magnitudes past what its extended precision reduces); NaN where the
// converter cannot reduce it.
export function wheelAngle(x, normalize) {
  const r = normalize(x);
  return Number.isFinite(r) ? ((r % turn) + turn) % turn : NaN;
}

// What AUTO.DAT should hold for the wheel's values of this chart:
// cusps 1 to 6 and points 1 to 13 as the converter writes them.
/** @param {import('./types').Layouts} layouts */
export function expected(chart, layouts, normalize) {
  const cuspSlots = field(layouts.auto, 'cusps').count;
  const pointSlots = field(layouts.auto, 'longitudes').count;
  const cusps = chart.cusps.slice(0, cuspSlots).map(numberOf);
  const { oppositeMidheaven, oppositeMidheavenCusp } = layouts.houseSystems;
  if (numberOf(chart.houseSystem) === oppositeMidheaven) {
    const midheaven = numberOf(chart.pointLongitude[layouts.points.midheaven - 1]);
    cusps[oppositeMidheavenCusp - 1] = normalize(midheaven + half);
  }
  return { cusps, points: chart.pointLongitude.slice(0, pointSlots).map(numberOf) };
}

// Whether a and b are the same within the six-byte real's rounding.
/** @param {import('./types').Layouts} layouts */
function same(a, b, layouts) {
  if (a === b) return true;
  const tolerance = 2 ** -(layouts.real6.significandBits - 1);
  return Math.abs(a - b) <= Math.max(Math.abs(a), Math.abs(b)) * tolerance;
}

// The names ("cusp 3", "point 7") of what AUTO.DAT holds otherwise than
// the converter writes it for this chart.
/** @param {import('./types').Layouts} layouts */
export function differences(chart, auto, layouts, normalize) {
  const want = expected(chart, layouts, normalize);
  const moved = [];
  want.cusps.forEach((c, i) => same(c, numberOf(auto.cusps[i]), layouts) || moved.push(`cusp ${i + 1}`));
  want.points.forEach((p, i) => same(p, numberOf(auto.longitudes[i]), layouts) || moved.push(`point ${i + 1}`));
  return moved;
}

// The wheel of either record: 12 cusps and the points, as angles to draw
// (NaN for one not drawn) beside the values held. AUTO.DAT holds cusps 1
// to 6; 7 to 12 lie opposite them.
/** @param {import('./types').Layouts} layouts */
export function wheelOf(record, kind, layouts, normalize) {
  const cuspCount = field(layouts.chart, 'cusps').count;
  const pointCount = field(layouts.auto, 'longitudes').count;
  const held = record.cusps.map(numberOf);
  const values = [...held];
  for (let i = held.length; i < cuspCount; ++i) values.push(normalize(held[i - held.length] + half));
  const points = (kind === 'chart' ? record.pointLongitude : record.longitudes).slice(0, pointCount).map(numberOf);
  const angle = (x) => wheelAngle(x, normalize);
  return { cusps: values.slice(0, cuspCount), points, cuspAngles: values.slice(0, cuspCount).map(angle),
    pointAngles: points.map(angle), heldCusps: held.length };
}

// What the conversion does to this chart on purpose, as messages.
/** @param {import('./types').Layouts} layouts */
export function conversionNotes(chart, layouts) {
  const notes = [];
  const { oppositeMidheaven, oppositeMidheavenCusp } = layouts.houseSystems;
  if (numberOf(chart.houseSystem) === oppositeMidheaven) {
    notes.push(message('detail.oppositeMidheaven', { system: oppositeMidheaven, cusp: oppositeMidheavenCusp,
      file: layouts.run.autoFileName, midheaven: layouts.points.midheaven }));
  }
  const { valuesCleared, clearedPoints, clearedTables } = layouts.chartTypes;
  if (numberOf(chart.chartType) === valuesCleared) {
    notes.push(message('detail.valuesCleared', { type: valuesCleared, points: clearedPoints,
      tables: list(clearedTables.map(fieldMessage), 'and') }));
  }
  return notes;
}

// 12°34′ Leo for an angle in [0, 360), to the nearest minute, as a
// message; null for one not drawn.
export function inSign(angle) {
  if (!Number.isFinite(angle)) return null;
  const minutes = Math.round(angle * 60) % (turn * 60);
  const sign = Math.floor(minutes / (30 * 60));
  const inIt = minutes - sign * 30 * 60;
  return message('place.inSign', { degrees: String(Math.floor(inIt / 60)), minutes: String(inIt % 60).padStart(2, '0'),
    sign: message(`sign.${signs[sign]}`) });
}
