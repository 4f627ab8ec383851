// The chart wheel as SVG: cusp 1 (the ascendant) at 9 o'clock, longitudes
// increasing counterclockwise, the twelve cusps as numbered spokes between
// two rings, and the points as numbered markers on a ring of their own,
// spread apart until none overlaps, each with a thin leader to its true
// place on the inner ring. Angles come already reduced (compare.js).

import { spreadMarkers } from './spread.js';

const svgNs = 'http://www.w3.org/2000/svg';
const size = 240;
const centre = size / 2;
const outer = 114;
const inner = 80;
const markerRing = 60;
const markerRadius = 7;
// The least angle between two markers' centres that keeps them apart.
const markerGap = (2 * Math.asin((markerRadius + 0.75) / markerRing) * 180) / Math.PI;
// The cusps' numbers: two digits of 10 px fit in 17 px whichever way two
// of them lie to each other.
const labelRing = (inner + outer) / 2;
const labelGap = (2 * Math.asin(8.5 / labelRing) * 180) / Math.PI;

function element(name, attributes, parent) {
  const node = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  if (parent) parent.append(node);
  return node;
}

// Screen coordinates of an angle at radius r, the ascendant on the left.
function at(angle, ascendant, r) {
  const radians = ((180 + angle - ascendant) * Math.PI) / 180;
  return [centre + r * Math.cos(radians), centre - r * Math.sin(radians)];
}

const round = (v) => Math.round(v * 1000) / 1000;
const line = (from, to, attributes, parent) =>
  element('line', { x1: round(from[0]), y1: round(from[1]), x2: round(to[0]), y2: round(to[1]), ...attributes }, parent);

// The cusps' numbers, each midway to the next cusp, spread apart as the
// markers are where cusps crowd.
function cuspLabelAngles(angles) {
  const middles = angles.map((angle, i) => {
    if (!Number.isFinite(angle)) return NaN;
    const next = angles[(i + 1) % angles.length];
    return Number.isFinite(next) ? angle + ((((next - angle) % 360) + 360) % 360) / 2 : angle + 15;
  });
  return spreadMarkers(middles, labelGap);
}

function drawCusps(svg, angles, ascendant, differing) {
  const labels = cuspLabelAngles(angles);
  angles.forEach((angle, i) => {
    if (!Number.isFinite(angle)) return;
    line(at(angle, ascendant, inner), at(angle, ascendant, outer), { class: i % 3 === 0 ? 'axis' : 'cusp' }, svg);
    const [x, y] = at(labels[i], ascendant, labelRing);
    element('text', { x: round(x), y: round(y), class: 'label' }, svg).textContent = String(i + 1);
    if (differing.includes(`cusp ${i + 1}`)) {
      const [dx, dy] = at(angle, ascendant, outer);
      element('circle', { cx: round(dx), cy: round(dy), r: 5, class: 'differs' }, svg);
    }
  });
}

// The leaders first, then the markers over them, so that no leader
// crosses a marker's number.
function drawPoints(svg, angles, ascendant, differing) {
  const shown = spreadMarkers(angles, markerGap);
  const drawn = angles.map((angle, i) => ({ angle, i, place: at(shown[i], ascendant, markerRing) }))
    .filter((p) => Number.isFinite(p.angle));
  for (const { angle, i, place } of drawn) {
    line(place, at(angle, ascendant, inner), { class: 'leader', 'data-point': String(i + 1) }, svg);
  }
  for (const { i, place: [mx, my] } of drawn) {
    const point = String(i + 1);
    element('circle', { cx: round(mx), cy: round(my), r: markerRadius, class: 'point', 'data-point': point }, svg);
    element('text', { x: round(mx), y: round(my), class: 'point-label' }, svg).textContent = point;
    if (differing.includes(`point ${point}`)) element('circle', { cx: round(mx), cy: round(my), r: markerRadius + 2.5, class: 'differs' }, svg);
  }
}

// kind: 'chart' or 'auto'; wheel: compare.js's wheelOf; ascendant:
// the angle drawn at 9 o'clock; differing: names ("cusp 3") to ring.
export function draw(kind, wheel, ascendant, differing, title) {
  const svg = element('svg', { viewBox: `0 0 ${size} ${size}`, class: `wheel ${kind}`, role: 'img',
    'data-ascendant': ascendant });
  element('title', {}, svg).textContent = title;
  element('circle', { cx: centre, cy: centre, r: outer, class: 'ring' }, svg);
  element('circle', { cx: centre, cy: centre, r: inner, class: 'ring' }, svg);
  drawCusps(svg, wheel.cuspAngles, ascendant, differing);
  drawPoints(svg, wheel.pointAngles, ascendant, differing);
  return svg;
}
