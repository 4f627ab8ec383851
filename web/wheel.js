// The chart wheel as SVG: cusp 1 (the ascendant) at 9 o'clock, longitudes
// increasing counterclockwise, the twelve cusps as numbered spokes, and
// points 1 to 13 as numbered markers at their longitudes, pushed apart where
// they crowd, with a thin leader to the true place.
'use strict';

const Chart2autoWheel = (() => {
  const svgNs = 'http://www.w3.org/2000/svg';
  const size = 240;
  const centre = size / 2;
  const outer = 114;
  const inner = 70;
  const markerRing = 56;
  const minimumGap = 13; // degrees between markers
  const signs = ['Aries', 'Taurus', 'Gemini', 'Cancer', 'Leo', 'Virgo', 'Libra', 'Scorpio',
    'Sagittarius', 'Capricorn', 'Aquarius', 'Pisces'];

  const normalized = (degrees) => ((degrees % 360) + 360) % 360;

  function element(name, attributes, parent) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (parent) parent.append(node);
    return node;
  }

  // Screen coordinates of a longitude at radius r, the ascendant on the left.
  function at(longitude, ascendant, r) {
    const angle = ((180 + longitude - ascendant) * Math.PI) / 180;
    return [centre + r * Math.cos(angle), centre - r * Math.sin(angle)];
  }

  // Marker places: the true longitudes, spread so that neighbours keep
  // minimumGap apart (a few relaxation passes are enough for 13 points).
  function spread(longitudes) {
    const order = longitudes.map((value, index) => ({ index, value: normalized(value), shown: normalized(value) }))
      .sort((a, b) => a.value - b.value);
    for (let pass = 0; pass < 20; ++pass) {
      let moved = false;
      for (let i = 0; i < order.length; ++i) {
        const a = order[i];
        const b = order[(i + 1) % order.length];
        let gap = normalized(b.shown - a.shown);
        if (order.length > 1 && gap < minimumGap) {
          const push = (minimumGap - gap) / 2;
          a.shown -= push;
          b.shown += push;
          moved = true;
        }
      }
      if (!moved) break;
    }
    const shown = [];
    for (const entry of order) shown[entry.index] = entry.shown;
    return shown;
  }

  // kind: "chart" or "auto"; cusps: 12 longitudes; points: up to 13, null
  // for one that is not a number; differing: the names ("cusp 3",
  // "point 7") to ring as changed.
  function draw(kind, cusps, points, differing, title) {
    const ascendant = Number.isFinite(cusps[0]) ? cusps[0] : 0;
    const svg = element('svg', { viewBox: `0 0 ${size} ${size}`, class: `wheel ${kind}`, role: 'img' });
    element('title', {}, svg).textContent = title;
    element('circle', { cx: centre, cy: centre, r: outer, class: 'ring' }, svg);
    element('circle', { cx: centre, cy: centre, r: inner, class: 'ring' }, svg);
    cusps.forEach((cusp, i) => {
      if (!Number.isFinite(cusp)) return;
      const [x1, y1] = at(cusp, ascendant, inner);
      const [x2, y2] = at(cusp, ascendant, outer);
      const axis = i % 3 === 0;
      element('line', { x1, y1, x2, y2, class: axis ? 'axis' : 'cusp' }, svg);
      const next = cusps[(i + 1) % 12];
      const middle = Number.isFinite(next) ? cusp + normalized(next - cusp) / 2 : cusp + 15;
      const [lx, ly] = at(middle, ascendant, (inner + outer) / 2);
      element('text', { x: lx, y: ly, class: 'label' }, svg).textContent = String(i + 1);
      if (differing.has(`cusp ${i + 1}`)) {
        const [dx, dy] = at(cusp, ascendant, outer);
        element('circle', { cx: dx, cy: dy, r: 5, class: 'differs' }, svg);
      }
    });
    const shown = spread(points.map((p) => (Number.isFinite(p) ? p : 0)));
    points.forEach((point, i) => {
      if (!Number.isFinite(point)) return;
      const [tx, ty] = at(point, ascendant, inner - 3);
      const [mx, my] = at(shown[i], ascendant, markerRing);
      element('line', { x1: tx, y1: ty, x2: mx, y2: my, class: 'leader' }, svg);
      element('circle', { cx: mx, cy: my, r: 6.5, class: 'point' }, svg);
      element('text', { x: mx, y: my, class: 'point-label' }, svg).textContent = String(i + 1);
      if (differing.has(`point ${i + 1}`)) element('circle', { cx: mx, cy: my, r: 9, class: 'differs' }, svg);
    });
    return svg;
  }

  // 12°34′ Leo
  function inSign(longitude) {
    if (!Number.isFinite(longitude)) return 'not a number';
    const value = normalized(longitude);
    let degrees = Math.floor(value % 30);
    let minutes = Math.round((value % 30 - degrees) * 60);
    let sign = Math.floor(value / 30);
    if (minutes === 60) {
      minutes = 0;
      degrees += 1;
    }
    if (degrees === 30) {
      degrees = 0;
      sign = (sign + 1) % 12;
    }
    return `${degrees}°${String(minutes).padStart(2, '0')}′ ${signs[sign]}`;
  }

  // The wheel's text alternative: cusps and points with their places.
  function describe(cusps, points) {
    const list = document.createElement('ul');
    const add = (name, value) => {
      const item = document.createElement('li');
      item.textContent = `${name}: ${inSign(value)}`;
      list.append(item);
    };
    cusps.forEach((value, i) => add(`Cusp ${i + 1}`, value));
    points.forEach((value, i) => add(`Point ${i + 1}`, value));
    return list;
  }

  return { draw, describe, inSign, normalized };
})();
