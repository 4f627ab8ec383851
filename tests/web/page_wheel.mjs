// The wheels as drawn: for every chart of the sample, and for charts whose
// points share a few longitudes or lie far beyond a turn, no two markers
// overlap and each leader line ends where the point lies, at the angle the
// converter's own reduction gives, on both wheels (the chart file's and
// AUTO.DAT's), turned alike so that cusp 1 of the chart lies at 9 o'clock.

import assert from 'node:assert/strict';

import * as charts from './chart_files.mjs';
import { giveFile, writeTemp } from './page_harness.mjs';

const turn = (a) => ((a % 360) + 360) % 360;

// The drawing of both wheels of the chart shown: markers and leader ends.
function drawn(page) {
  return page.$$eval('#detail svg.wheel', (wheels) => wheels.map((svg) => ({
    kind: svg.classList.contains('chart') ? 'chart' : 'auto',
    size: svg.viewBox.baseVal.width,
    markers: [...svg.querySelectorAll('circle.point')].map((c) => ({
      point: Number(c.dataset.point), x: Number(c.getAttribute('cx')), y: Number(c.getAttribute('cy')), r: Number(c.getAttribute('r')) })),
    leaders: [...svg.querySelectorAll('line.leader')].map((l) => ({
      point: Number(l.dataset.point), x1: Number(l.getAttribute('x1')), y1: Number(l.getAttribute('y1')),
      x2: Number(l.getAttribute('x2')), y2: Number(l.getAttribute('y2')) })),
    words: [...document.querySelectorAll('#detail .wheel-table tbody tr')].map((row) => row.cells[svg.classList.contains('chart') ? 1 : 2]?.textContent),
    headers: [...document.querySelectorAll('#detail .wheel-table thead th')].map((th) => th.textContent),
    labels: [...svg.querySelectorAll('text.label')].map((t) => {
      const box = t.getBBox();
      return { cusp: t.textContent, x: box.x, y: box.y, width: box.width, height: box.height };
    }),
  })));
}

// Where a point must be drawn: its true angle on screen, counterclockwise
// from 3 o'clock, cusp 1 of the chart at 9 o'clock.
function screenAngle(longitude, ascendant, api) {
  return turn(180 + turn(api.normalizeDegrees(longitude)) - ascendant);
}

function assertWheels(wheels, chart, auto, api, what) {
  const ascendant = turn(api.normalizeDegrees(chart.cusps[0]));
  for (const wheel of wheels) {
    const longitudes = wheel.kind === 'chart' ? chart.pointLongitude.slice(0, 13) : auto.longitudes;
    const centre = wheel.size / 2;
    assert.equal(wheel.markers.length, longitudes.filter((l) => typeof l === 'number').length, `${what}, ${wheel.kind}: markers`);
    for (const leader of wheel.leaders) {
      const marker = wheel.markers.find((m) => m.point === leader.point);
      assert.ok(Math.hypot(leader.x1 - marker.x, leader.y1 - marker.y) < 0.01, `${what}, ${wheel.kind}: leader ${leader.point} starts at its marker`);
      const angle = turn((Math.atan2(centre - leader.y2, leader.x2 - centre) * 180) / Math.PI);
      const want = screenAngle(longitudes[leader.point - 1], ascendant, api);
      const off = Math.min(Math.abs(angle - want), 360 - Math.abs(angle - want));
      assert.ok(off < 0.01, `${what}, ${wheel.kind}: point ${leader.point} drawn at ${angle.toFixed(3)}°, lies at ${want.toFixed(3)}°`);
    }
    assert.ok(wheel.headers.every((h) => h.trim() !== ''), `${what}: a header of the wheels in words is empty`);
    for (const a of wheel.labels) {
      for (const b of wheel.labels) {
        const apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        if (Number(a.cusp) < Number(b.cusp)) assert.ok(apart, `${what}, ${wheel.kind}: the numbers of cusps ${a.cusp} and ${b.cusp} overlap`);
      }
    }
    for (const a of wheel.markers) {
      for (const b of wheel.markers) {
        if (a.point < b.point) assert.ok(Math.hypot(a.x - b.x, a.y - b.y) >= a.r + b.r, `${what}, ${wheel.kind}: markers ${a.point} and ${b.point} overlap`);
      }
    }
  }
}

// "22°00′ Pisces": the place of an angle, as the wheels' words say it.
function inSign(angle) {
  const minutes = Math.round(angle * 60) % 21600;
  const signs = ['Aries', 'Taurus', 'Gemini', 'Cancer', 'Leo', 'Virgo', 'Libra', 'Scorpio', 'Sagittarius', 'Capricorn', 'Aquarius', 'Pisces'];
  return `${Math.floor((minutes % 1800) / 60)}°${String(minutes % 60).padStart(2, '0')}′ ${signs[Math.floor(minutes / 1800)]}`;
}

// Gives the page a chart file and checks the wheels of the charts named.
async function checkCharts(page, ctx, path, file, numbers, check = () => {}) {
  const { api } = ctx;
  const { chart: { recordSize: chartSize }, auto: { recordSize: autoSize } } = api.layouts();
  assert.equal((await giveFile(page, path)).verdict, 'All 31 charts converted.');
  const autoDat = api.convert(file).autoDat;
  await page.focus('#records');
  await page.keyboard.press('Home');
  let at = 1;
  for (const n of numbers) {
    for (; at < n; ++at) await page.keyboard.press('ArrowDown');
    await page.waitForFunction((k) => document.getElementById('detail-title')?.textContent.startsWith(`Chart ${k}:`) &&
      document.querySelectorAll('#detail svg.wheel').length === 2, {}, n);
    // Each record's line is the last, after the one that names the pair.
    const lastLine = (text) => JSON.parse(text.trimEnd().split('\n').pop());
    const chart = lastLine(api.dump(file.subarray(n * chartSize, (n + 1) * chartSize), { layout: 'charts', format: 'json' }));
    const auto = lastLine(api.dump(autoDat.subarray((n - 1) * autoSize, n * autoSize), { format: 'json' }));
    const wheels = await drawn(page);
    assertWheels(wheels, chart, auto, api, `${path}, chart ${n}`);
    check(n, wheels);
  }
}

export async function testWheels(page, ctx) {
  const { api } = ctx;
  await checkCharts(page, ctx, ctx.samplePath, ctx.sample, Array.from({ length: 31 }, (_, i) => i + 1));
  const shared = [10, 10, 10, 10, 10, 22, 22, 22, 300, 300, 300, 300, 350];
  let file = ctx.sample;
  shared.forEach((l, i) => { file = charts.withDouble(file, 2, charts.kPointLongitude + 8 * i, l); });
  file = charts.withDouble(file, 3, charts.kPointLongitude + 8 * 4, 1.5e38);
  file = charts.withDouble(file, 3, charts.kPointLongitude + 8 * 5, -1e20);
  // Chart 4's cusps crowd: 1 to 6 a degree apart, 7 to 12 opposite them.
  for (let i = 0; i < 12; ++i) file = charts.withDouble(file, 4, charts.kCusps + 8 * i, 100 + (i % 6) + (i >= 6 ? 180 : 0));
  await checkCharts(page, ctx, writeTemp(ctx.work, 'wheels.dat', file), file, [2, 3, 4], (n, wheels) => {
    if (n !== 3) return;
    const words = wheels[0].words;
    assert.equal(words[12 + 4], `${inSign(turn(api.normalizeDegrees(1.5e38)))} (stored as 1.5e+38)`, 'point 5 in words');
    assert.equal(words[12 + 5], `${inSign(turn(api.normalizeDegrees(-1e20)))} (stored as -100000000000000000000)`, 'point 6 in words');
  });
}
