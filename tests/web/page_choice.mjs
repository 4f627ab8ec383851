// Charts of the person's choosing: a file of more charts than a run takes,
// rows chosen in the table (in any order; the file's order is kept; no
// more than a run takes), the chart file of the choice converted by the
// same converter, both saved, each against the console's
// `autodump --charts --records 0,LIST --raw FILE | LC_ALL=en_US.UTF-8 chart2auto`,
// the command the page shows for it.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { join } from 'node:path';

import * as charts from './chart_files.mjs';
import { asShown, assertBytes, giveFile, save, settled, shownState, writeTemp } from './page_harness.mjs';

// The console's way: autodump picks the records, the converter reads them.
function consoleChoice(ctx, path, list) {
  const dir = mkdtempSync(join(ctx.work, 'console-'));
  try {
    const quote = (s) => `'${s.replace(/'/g, "'\\''")}'`;
    const picked = spawnSync(ctx.nativeAutodump, ['--charts', '--records', list, '--raw', path]);
    assert.equal(picked.status, 0, picked.stderr.toString());
    const run = spawnSync('sh', ['-c', `${quote(ctx.nativeAutodump)} --charts --records ${list} --raw ${quote(path)} | ${quote(ctx.native)}`], { cwd: dir, env: { ...process.env, LC_ALL: 'C' } });
    const autoDat = join(dir, 'AUTO.DAT');
    return { chartFile: picked.stdout, exitCode: run.status, report: run.stdout.toString('latin1'), autoDat: existsSync(autoDat) ? readFileSync(autoDat) : null };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Makes chart n (of the file, from 1) the table's active row and chooses it
// with Space, as a person at the keyboard would.
async function choose(page, n) {
  await page.focus('#records');
  const active = await page.$eval('#records', (t) => Number((t.getAttribute('aria-activedescendant') || 'row-0').slice(4)) + 1);
  for (let i = active; i !== n; i += Math.sign(n - i)) await page.keyboard.press(n > i ? 'ArrowDown' : 'ArrowUp');
  await page.keyboard.press('Space');
}

async function assertChoice(page, ctx, path, list, expected) {
  await page.click('#convert-choice');
  await settled(page);
  const shown = await shownState(page);
  const console = consoleChoice(ctx, path, list);
  assert.equal(shown.verdict, expected, list);
  assert.equal(console.exitCode === 0, shown.tone === 'good', list);
  assert.equal(shown.report === null ? '' : asShown(shown.report), asShown(console.report), `${list}: the report`);
  assertBytes(await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), console.autoDat, `${list}: AUTO.DAT`);
  assertBytes(await save(page, ctx.downloads, '#save-choice', 'many-chosen.dat'), console.chartFile, `${list}: the chart file of the choice`);
  return shown;
}

export async function testChoosing(page, ctx) {
  const chartSize = ctx.api.layouts().chart.recordSize;
  let file = charts.resized(ctx.sample, 71 * chartSize);
  for (let k = 1; k <= 70; ++k) {
    file.set(ctx.sample.subarray((((k - 1) % 31) + 1) * chartSize, ((((k - 1) % 31) + 2) * chartSize)), k * chartSize);
    file = charts.withText(file, k, charts.kName, `Chart ${k}`);
  }
  const path = writeTemp(ctx.work, 'many.dat', file);
  const given = await giveFile(page, path);
  assert.equal(given.verdict, 'All 31 charts converted.');
  assert.ok(given.notes.includes('This file holds 70 charts after its header record; a run converts the first 31.'), given.notes.join(' | '));
  await page.click('#notes button');
  await page.waitForFunction(() => !document.getElementById('choosing').hidden &&
    document.getElementById('records').getAttribute('aria-rowcount') === '71');
  assert.equal(await page.$eval('#records', (t) => t.getAttribute('aria-multiselectable')), 'true');
  for (const n of [45, 40, 41, 42, 33]) await choose(page, n);
  assert.equal(await page.$eval('#choice-count', (n) => n.textContent), '5 of 31 chosen.');
  const command = 'autodump --charts --records 0,33,40-42,45 --raw many.dat | LC_ALL=en_US.UTF-8 chart2auto';
  assert.equal(await page.$eval('#choice-command', (n) => n.textContent), command);
  const five = await assertChoice(page, ctx, path, '0,33,40-42,45', 'The file ends before chart 6: it cannot be read.');
  assert.equal(five.name, 'many.dat: the charts chosen');
  assert.equal(await page.$eval('#convert-command', (n) => n.textContent), command, 'the command beside the choice\'s result');
  assert.deepEqual(await page.$$eval('#records tbody tr', (rows) => rows.map((r) => [r.cells[1].textContent, r.cells[2].textContent])),
    [['chart 33', 'Chart 33'], ['chart 40', 'Chart 40'], ['chart 41', 'Chart 41'], ['chart 42', 'Chart 42'], ['chart 45', 'Chart 45']]);

  await page.click('#notes button'); // change the choice
  await page.waitForFunction(() => !document.getElementById('choosing').hidden);
  const back = await shownState(page);
  assert.deepEqual([back.name, back.verdict, back.saveChoice], ['many.dat', 'All 31 charts converted.', null],
    'choosing again, the file’s own verdict is shown, and its own AUTO.DAT offered');
  for (let n = 1; n <= 26; ++n) await choose(page, n);
  assert.equal(await page.$eval('#choice-count', (n) => n.textContent), '31 of 31 chosen: as many as a run takes.');
  await choose(page, 60);
  assert.equal(await page.$eval('#row-59', (row) => row.getAttribute('aria-selected')), 'false', 'a 32nd chart is not taken');
  await assertChoice(page, ctx, path, '0,1-26,33,40-42,45', 'All 31 charts converted.');
}
