// Every state of the page, light and dark, at 1280 and 320 pixels: a
// screenshot of each into the build folder, to be looked at, and axe-core's
// WCAG 2.2 A and AA rules, which must find nothing; nor may the page scroll
// sideways.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

import * as charts from './chart_files.mjs';
import { clickRow, frames, giveFile, npm, writeTemp } from './page_harness.mjs';

const axeSource = readFileSync(npm.resolve('axe-core/axe.min.js'), 'utf8');
const kTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

export async function axeViolations(page) {
  // Evaluated through the DevTools protocol, which the page's
  // Content-Security-Policy does not govern.
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(axeSource);
  return page.evaluate(async (tags) => {
    const results = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join('; ')})`);
  }, kTags);
}

// The states, each reached from the one before on the same page.
function states(ctx) {
  return [
    ['empty', async () => {}],
    ['success', async (page) => giveFile(page, ctx.samplePath)],
    ['row-chosen', async (page) => {
      await clickRow(page, 7);
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => document.getElementById('detail-title')?.textContent.startsWith('Chart 8:'));
    }],
    ['failure', async (page) => giveFile(page, writeTemp(ctx.work, 'chart-5-fails.dat', charts.withInt32(ctx.sample, 5, charts.kChartType, 40000)))],
    ['auto-dat', async (page) => giveFile(page, writeTemp(ctx.work, 'AUTO.DAT', ctx.sampleAutoDat))],
    ['choosing', async (page) => {
      await giveFile(page, writeTemp(ctx.work, 'more-charts.dat', charts.resized(ctx.sample, 40 * charts.kChartSize)));
      await page.click('#notes button');
      await page.waitForFunction(() => !document.getElementById('choosing').hidden && document.getElementById('records').dataset.filled === 'true');
      await page.focus('#records');
      for (const key of ['Space', 'ArrowDown', 'ArrowDown', 'Space']) await page.keyboard.press(key);
    }],
  ];
}

export async function testStates(page, ctx) {
  const found = [];
  const shots = [];
  for (const [state, reach] of states(ctx)) {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
    await page.setViewport({ width: 1280, height: 900 });
    await frames(page);
    await reach(page);
    for (const scheme of ['light', 'dark']) {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      for (const width of [1280, 320]) {
        await page.setViewport({ width, height: width > 400 ? 900 : 700 });
        await frames(page);
        const shot = join(ctx.buildDir, `page-${state}-${scheme}-${width}.png`);
        await page.screenshot({ path: shot, fullPage: true });
        shots.push(shot);
        for (const violation of await axeViolations(page)) found.push(`${state}, ${scheme}, ${width} px: ${violation}`);
        const wide = await page.evaluate(() => document.documentElement.scrollWidth);
        if (wide > width) found.push(`${state}, ${scheme}, ${width} px: the page is ${wide} px wide and scrolls sideways`);
      }
    }
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await page.setViewport({ width: 1280, height: 900 });
  assert.deepEqual(found, [], 'axe-core\'s WCAG 2.2 A and AA rules, and sideways scrolling');
  return shots;
}
