// Every kind of file a person may give the page, each against the console
// converter on the same file: the verdict says what the console's run came
// to (success, or the chart it stopped at), the report shown is what the
// console printed, and Save saves the bytes the console wrote (nothing to
// save where it wrote none). Then what the page says beside the verdict.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import * as charts from './chart_files.mjs';
import { asShown, assertBytes, giveFile, runNative, save, sparseFile, writeTemp } from './page_harness.mjs';

const kAuto = 484;
const kChart = charts.kChartSize;

// [file name, bytes or a path, what else the page must say]
function table(sample, sampleAutoDat, png, dir) {
  let longNames = sample;
  for (let k = 1; k <= 31; ++k) longNames = charts.withBytes(longNames, k, charts.kName, [200]);
  const folder = join(dir, 'a folder.dat');
  mkdirSync(folder);
  return [
    ['sample-charts.dat', sample, (s) => assert.deepEqual(s.notes, [])],
    ['auto.dat', sample, (s) => {
      assert.deepEqual(s.notes, [], 'the sample named auto.dat is a chart file');
      assert.equal(s.names[0], 'Anna Müller');
    }],
    ['sample-and-380-bytes.dat', charts.resized(sample, sample.length + 380), (s) =>
      assert.deepEqual(s.notes, ['After its 31 charts the file holds 380 bytes more, which a run never reads.'])],
    ['long-names.dat', longNames, (s) => assert.match(s.notes.join(' '),
      /^In 31 of the 31 charts a run reads, a text’s length byte says more than its field holds: the name \(up to 200, in a field of 20\);/)],
    ['mz-header.dat', charts.withBytes(sample, 0, 0, [0x4d, 0x5a, 0x90, 0]), (s) => assert.deepEqual(s.notes, [])],
    ['thirty-charts-and-seven-bytes.dat', charts.resized(sample, 31 * kChart + 7), (s) => {
      assert.equal(s.verdict, 'The file ends 7 bytes into chart 31: it cannot be read.');
      assert.deepEqual(s.notes, ['A run reads the header record and 31 charts; this file holds 31 whole records and 7 bytes that make no whole record.']);
    }],
    ['picture.png', png, (s) => assert.ok(s.notes.includes('This looks like a PNG image, not a chart file.'), s.notes.join(' | '))],
    ['empty.dat', new Uint8Array(0), (s) => assert.equal(s.verdict, 'The file is empty: there is no chart to convert.')],
    ['AUTO.DAT', sampleAutoDat, (s) => {
      assert.ok(s.notes.includes('This looks like an AUTO.DAT file (31 records of 484 bytes): it is shown as one below.'), s.notes.join(' | '));
      assert.equal(s.rows, 31);
      assert.equal(s.names[0], 'Anna Müller');
    }],
    ['a folder.dat', folder, (s) => {
      assert.match(s.verdict, /^“a folder\.dat” could not be read/);
      assert.equal(s.rows, 0);
    }],
  ];
}

// The page's verdict, report and Save against the console's, for one file.
export async function assertAsConsole(page, ctx, path, shown, what) {
  const expected = runNative(ctx.native, path);
  if (expected.autoDat === null) {
    assert.equal(expected.exitCode, 1, `${what}: the console opens nothing`);
    assert.equal(shown.tone, 'bad', what);
    assert.equal(shown.save, null, `${what}: nothing to save`);
    assert.equal(shown.report, null, `${what}: no report`);
    return;
  }
  const written = expected.autoDat.length / kAuto;
  if (expected.exitCode === 0) {
    assert.equal(shown.verdict, `All ${written} charts converted.`, what);
    assert.equal(shown.tone, 'good', what);
    assert.equal(shown.report, null, what);
  } else {
    assert.equal(shown.tone, 'bad', what);
    assert.match(shown.verdict, written === 0 ? /header record|empty|chart 1\b/i : new RegExp(`\\bchart ${written + 1}\\b`, 'i'), what);
    assert.equal(asShown(shown.report), asShown(expected.report), `${what}: the report`);
  }
  if (written === 0) {
    assert.equal(shown.save, null, `${what}: nothing to save`);
  } else {
    assertBytes(await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), expected.autoDat, `${what}: AUTO.DAT saved`);
  }
}

export async function testFiles(page, ctx) {
  const png = await page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: 40, height: 30 } });
  for (const [name, bytes, more] of table(ctx.sample, ctx.sampleAutoDat, png, ctx.work)) {
    const path = typeof bytes === 'string' ? bytes : writeTemp(ctx.work, name, bytes);
    const shown = await giveFile(page, path);
    assert.equal(shown.name, name);
    await assertAsConsole(page, ctx, path, shown, name);
    more(shown);
  }
}

// A 300 MB AUTO.DAT: the verdict as soon as the sample's, the heap flat,
// and shown as AUTO.DAT on request, its last record as well.
export async function testLargeAutoDat(page, ctx) {
  const records = 620000;
  const start = Buffer.concat(Array(4).fill(ctx.sampleAutoDat));
  const path = sparseFile(ctx.work, 'LARGE-AUTO.DAT', start, records * kAuto, ctx.sampleAutoDat);
  // The JavaScript heap in use once what can be collected is.
  const heap = async () => {
    const session = await page.createCDPSession();
    await session.send('HeapProfiler.collectGarbage');
    await session.detach();
    return (await page.metrics()).JSHeapUsedSize / 1e6;
  };
  const times = [];
  let shown = null;
  for (let i = 0; i < 3; ++i) {
    shown = await giveFile(page, path);
    times.push(shown.ms);
  }
  const heapAtVerdict = await heap();
  await assertAsConsole(page, ctx, path, shown, 'a 300 MB AUTO.DAT');
  assert.ok(shown.notes.includes('This file looks like an AUTO.DAT file.'), shown.notes.join(' | '));
  await page.click('#notes button');
  await page.waitForFunction((n) => document.getElementById('records').getAttribute('aria-rowcount') === String(n + 1), {}, records);
  await page.$eval('#table-scroll', (box) => { box.scrollTop = box.scrollHeight; });
  await page.waitForFunction(() => document.getElementById('records').dataset.filled === 'true' &&
    document.querySelector('#records tbody tr:last-child th').textContent === '620,000');
  await page.click('#records tbody tr:last-child');
  await page.waitForFunction(() => /^Record 620,000: /.test(document.getElementById('detail-title')?.textContent));
  assert.equal(await page.$eval('#detail-title', (n) => n.textContent), `Record 620,000: ${ctx.lastSampleName}`);
  const heapShown = await heap();
  times.sort((a, b) => a - b);
  return { times, heapAtVerdict, heapShown, size: records * kAuto };
}

// An AUTO.DAT of many more rows than the grid has pixels for (9,000,000,
// 4.4 GB, sparse): Page Up and Down, Home and End keep the active row shown
// and named.
export async function testHugeAutoDat(page, ctx) {
  const records = 9000000;
  const path = sparseFile(ctx.work, 'HUGE-AUTO.DAT', ctx.sampleAutoDat, records * kAuto, ctx.sampleAutoDat);
  await giveFile(page, path);
  await page.click('#notes button');
  await page.waitForFunction((n) => document.getElementById('records').getAttribute('aria-rowcount') === String(n + 1), {}, records);
  await page.focus('#records');
  const active = async (key) => {
    await page.keyboard.press(key);
    await page.waitForFunction(() => document.getElementById('records').dataset.filled === 'true');
    return page.evaluate(() => {
      const id = document.getElementById('records').getAttribute('aria-activedescendant');
      const row = id && document.getElementById(id);
      return row && row.classList.contains('active') ? Number(row.dataset.index) : null;
    });
  };
  let last = await active('End');
  assert.equal(last, records - 1, 'End');
  for (const [key, sign] of [['PageUp', -1], ['PageUp', -1], ['PageUp', -1], ['Home', -1], ['PageDown', 1], ['PageDown', 1], ['PageDown', 1]]) {
    const now = await active(key);
    assert.ok(now !== null && Math.sign(now - last) === sign, `${key} from row ${last}: the active row ${now} is not shown and named`);
    last = now;
  }
  for (let i = 0; i < 20; ++i) await page.keyboard.press('PageDown');
  assert.notEqual(await active('PageDown'), null, 'twenty-one pages down');
  await page.$eval('#table-scroll', (box) => { box.scrollTop = box.scrollHeight / 2; });
  assert.notEqual(await active('ArrowDown'), null, 'an arrow key after scrolling away');
}
