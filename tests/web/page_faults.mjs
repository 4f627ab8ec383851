// The page's faults, each shown by the browser: the latest file wins, a
// file that cannot be read, words that were not true, accessibility, and
// the layout at 1280 and 320 pixels.

import assert from 'node:assert/strict';
import { readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';

import * as charts from './chart_files.mjs';
import { clickRow, assertBytes, giveFile, save, settled, shownState, slowReads, sparseFile, writeTemp } from './page_harness.mjs';

// 1. Whatever arrives last is the only thing shown, and Save saves its AUTO.DAT.
export async function testLatestFileWins(page, ctx) {
  const first = writeTemp(ctx.work, 'first-fails.dat', charts.withInt32(ctx.sample, 5, charts.kChartType, 40000));
  const second = writeTemp(ctx.work, 'second.dat', charts.withText(ctx.sample, 1, charts.kName, 'Second file'));
  const input = await page.$('#chart-file');
  for (const delays of [{ 'first-fails.dat': 700 }, null]) {
    await slowReads(page, delays);
    await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
    await input.uploadFile(first);
    await input.uploadFile(second);
    await settled(page);
    if (delays) await new Promise((resolve) => setTimeout(resolve, 900)); // the first read ends meanwhile
    const shown = await shownState(page);
    assert.equal(shown.name, 'second.dat');
    assert.equal(shown.verdict, 'All 31 charts converted.');
    assert.equal(shown.rows, 31);
    assert.equal(shown.names[0], 'Second file', 'the rows are the second file’s');
    assert.equal(await page.$$eval('#records tbody tr.stopped', (rows) => rows.length), 0);
    assertBytes(await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), ctx.nativeAutoDat(second), 'AUTO.DAT of the second file');
  }
  await slowReads(page, null);
  // Dropped on the page, a file replaces the one shown as well.
  await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
  await page.evaluate((name, data) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    document.getElementById('drop-area').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, 'dropped.dat', Buffer.from(readFileSync(first)).toString('base64'));
  await settled(page);
  const dropped = await shownState(page);
  assert.deepEqual([dropped.name, dropped.verdict], ['dropped.dat', 'Chart 5 cannot be converted: its chart type, 40000, does not fit in the 16-bit field of AUTO.DAT.']);
  assertBytes(await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), ctx.nativeAutoDat(first), 'AUTO.DAT of the file dropped');
}

// 2. A file that cannot be read: "Reading" while it is read, the old result
// gone at once, then said, with no unhandled rejection (the log's errors).
export async function testUnreadable(page, ctx) {
  await giveFile(page, ctx.samplePath);
  const doomed = writeTemp(ctx.work, 'removed-meanwhile.dat', ctx.sample);
  await slowReads(page, { 'removed-meanwhile.dat': 600 });
  await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
  await (await page.$('#chart-file')).uploadFile(doomed);
  const reading = await shownState(page);
  assert.deepEqual([reading.name, reading.verdict, reading.save, reading.rows], ['removed-meanwhile.dat', 'Reading “removed-meanwhile.dat”…', null, 0]);
  rmSync(doomed);
  await settled(page);
  const shown = await shownState(page);
  assert.match(shown.verdict, /^“removed-meanwhile\.dat” could not be read: it may be a folder, or it was moved or removed\. Nothing was converted\.$/);
  assert.deepEqual([shown.save, shown.report, shown.rows], [null, null, 0]);
  await slowReads(page, null);
}

// 5. Words that were not true.
export async function testWords(page, ctx) {
  const nan = writeTemp(ctx.work, 'nan.dat', charts.withDoubleBits(ctx.sample, 7, charts.kPointLongitude, 0x7ff8000000000000n));
  assert.equal((await giveFile(page, nan)).verdict,
    'Chart 7 cannot be converted: its point longitude 1 is not a number (NaN), which a six-byte real cannot hold.');
  const large = sparseFile(ctx.work, 'large.dat', charts.withBytes(ctx.sample, 3, charts.kName, [200]), 241237 * charts.kChartSize);
  const notes = (await giveFile(page, large)).notes;
  assert.ok(notes.includes('This file holds 241,236 charts after its header record; a run converts the first 31.'), notes.join(' | '));
  assert.ok(notes.some((n) => n.startsWith('In 1 of the 31 charts a run reads, a text’s length byte says more than its field holds: the name (up to 200')), notes.join(' | '));
  await giveFile(page, writeTemp(ctx.work, 'seven-more.dat', charts.resized(ctx.sample, 32 * charts.kChartSize + 7)));
  assert.deepEqual((await shownState(page)).notes, ['After its 31 charts the file holds 7 bytes more, which a run never reads.']);
  await giveFile(page, ctx.samplePath);
  const typeEleven = await page.$$eval('#records tbody tr', (rows) => rows.findIndex((row) => row.cells[4].textContent === '11'));
  await clickRow(page, typeEleven + 1);
  await page.waitForFunction((n) => document.getElementById('detail-title')?.textContent.startsWith(`Chart ${n}:`), {}, typeEleven + 1);
  const detail = await page.$eval('#detail', (node) => node.textContent);
  assert.match(detail, /Chart type 11: points 1 to 13 of point values B and point values C are set to zero before the conversion; the longitudes are carried as they are\./);
  assert.doesNotMatch(detail, /carries no points/);
}

// 6. The verdict is the one live region; the table is a grid whose row
// choice is announced and moved by the arrow keys; focus rings stand out;
// the hidden input is not a second control; long names wrap.
export async function testAccessibility(page, ctx) {
  await giveFile(page, ctx.samplePath);
  // The verdict, and the count of the charts chosen, which says when a
  // chart is refused.
  assert.deepEqual(await page.$$eval('[aria-live], [role=status], [role=alert], [role=log]', (nodes) => nodes.map((n) => n.id)), ['verdict', 'choice-count']);
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const controls = [];
  (function walk(node) {
    if (/button|textbox|file/i.test(node.role) && /chart file/i.test(node.name)) controls.push(node.name);
    (node.children || []).forEach(walk);
  }(tree));
  assert.deepEqual(controls, ['Drop a chart file here, or choose one']);
  assert.match(await page.$eval('#table-hint', (n) => n.textContent), /arrow keys/);
  await page.focus('#records');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.getElementById('detail-title')?.textContent.startsWith('Chart 3:'));
  const grid = await page.$eval('#records', (table) => ({
    role: table.getAttribute('role'), active: table.getAttribute('aria-activedescendant'),
    selected: [...table.querySelectorAll('tbody tr[aria-selected=true]')].map((row) => row.id),
  }));
  assert.deepEqual(grid, { role: 'grid', active: 'row-2', selected: ['row-2'] });
  for (const scheme of ['light', 'dark']) {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.focus('#records');
    await page.keyboard.press('ArrowUp');
    const ring = await page.evaluate(() => {
      const box = getComputedStyle(document.getElementById('table-scroll'));
      const body = getComputedStyle(document.body);
      const cell = getComputedStyle(document.querySelector('#records tr.active > td'));
      return { outline: box.outlineColor, style: box.outlineStyle, width: box.outlineWidth, page: body.backgroundColor, row: cell.backgroundColor, shadow: cell.boxShadow };
    });
    assert.equal(ring.style, 'solid', scheme);
    assert.ok(parseFloat(ring.width) >= 2, `${scheme}: ring width ${ring.width}`);
    for (const against of [ring.page, ring.row]) assert.ok(contrast(ring.outline, against) >= 3, `${scheme}: focus ring ${ring.outline} on ${against}: ${contrast(ring.outline, against).toFixed(2)}:1`);
    assert.match(ring.shadow, /inset/, `${scheme}: the active row's ring lies inside the row`);
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  const longName = writeTemp(ctx.work, `${'chart-file-with-a-very-long-name-and-no-spaces-'.repeat(4)}.dat`, ctx.sample);
  for (const width of [1280, 320]) {
    await page.setViewport({ width, height: 800 });
    await giveFile(page, longName);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), `no sideways scrolling at ${width} px`);
  }
  await page.setViewport({ width: 1280, height: 900 });
}

// 7. At 1280 px every column shows without scrolling sideways and the detail
// stays beside a row chosen low in the table; at 320 px the caption wraps.
export async function testLayout(page, ctx) {
  await page.setViewport({ width: 1280, height: 900 });
  await giveFile(page, ctx.samplePath);
  assert.ok(await page.$eval('#table-scroll', (box) => box.scrollWidth <= box.clientWidth), 'the last column is in view at 1280 px');
  await page.focus('#records');
  await page.keyboard.press('End');
  await page.waitForFunction(() => document.getElementById('detail-title')?.textContent.startsWith('Chart 31:'));
  const place = await page.evaluate(() => {
    const detail = document.getElementById('detail-title').getBoundingClientRect();
    const row = document.getElementById('row-30').getBoundingClientRect();
    return { detailTop: detail.top, detailBottom: detail.bottom, rowTop: row.top, rowBottom: row.bottom, height: window.innerHeight };
  });
  for (const [top, bottom, what] of [[place.detailTop, place.detailBottom, 'the detail'], [place.rowTop, place.rowBottom, 'row 31']]) {
    assert.ok(top >= 0 && bottom <= place.height, `${what} in view: ${JSON.stringify(place)}`);
  }
  await page.setViewport({ width: 320, height: 700 });
  const caption = await page.$eval('#table-caption', (node) => ({ right: node.getBoundingClientRect().right, scroll: node.scrollWidth, client: node.clientWidth }));
  assert.ok(caption.right <= 320 && caption.scroll <= caption.client, `the caption fits at 320 px: ${JSON.stringify(caption)}`);
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320), 'no sideways scrolling at 320 px');
  await page.setViewport({ width: 1280, height: 900 });
}

// WCAG's contrast ratio of two CSS colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (color) => {
    const [r, g, bl] = color.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// 8. The offers that show the file another way leave the focus on the
// table they bring, not on the page.
// The verdict, the one live region, is not said again when only the view
// changes.
export async function testViewFocus(page, ctx) {
  const autoDat = writeTemp(ctx.work, 'AUTO.DAT', ctx.sampleAutoDat);
  await giveFile(page, autoDat);
  await page.evaluate(() => {
    window.verdictChanges = 0;
    new MutationObserver((changes) => { window.verdictChanges += changes.length; })
      .observe(document.getElementById('verdict'), { childList: true, characterData: true, subtree: true });
  });
  for (const view of ['chart file', 'AUTO.DAT']) {
    await page.click('#notes .offer button');
    await page.waitForFunction(() => document.getElementById('records').dataset.filled === 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'records', `the focus after showing it as ${view}`);
  }
  assert.equal(await page.evaluate(() => window.verdictChanges), 0, 'the same verdict said again');
}

// Two files dropped at once: the first is read, and the page says so.
export async function testTwoDropped(page, ctx) {
  await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
  await page.evaluate((data) => {
    const transfer = new DataTransfer();
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    for (const name of ['first.dat', 'second.dat']) transfer.items.add(new File([bytes], name));
    document.getElementById('drop-area').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, Buffer.from(ctx.sample).toString('base64'));
  await settled(page);
  const shown = await shownState(page);
  assert.equal(shown.name, 'first.dat');
  assert.ok(shown.notes.includes('2 files were given at once; only the first, “first.dat”, is read: the page converts one file at a time.'), shown.notes.join(' | '));
}

// At 1280 px every column of every row is in the table's box, whatever the
// texts' lengths and a bold row that stops the run; a text cut short is
// there in full as the cell's title.
export async function testWideTexts(page, ctx) {
  const date = 0x015;
  let file = charts.withBytes(ctx.sample, 3, date, [57, ...new TextEncoder().encode('1990-05-12, a Saturday, at noon by the kitchen clock, UT')]);
  file = charts.withBytes(file, 2, charts.kPlaceText, [20, ...new TextEncoder().encode('WWWWWWWWWWWWWWWWWWWW')]);
  file = charts.withInt32(file, 5, charts.kChartType, 40000);
  await page.setViewport({ width: 1280, height: 900 });
  await giveFile(page, writeTemp(ctx.work, 'long-texts.dat', file));
  const fit = await page.evaluate(() => {
    const box = document.getElementById('table-scroll').getBoundingClientRect();
    const rows = [...document.querySelectorAll('#records tr')];
    const out = rows.map((row) => row.lastElementChild.getBoundingClientRect().right - box.right).filter((over) => over > 0.5);
    const cut = [...document.querySelectorAll('#records td')].filter((td) => td.scrollWidth > td.clientWidth && td.title !== td.textContent);
    return { out, cut: cut.map((td) => td.textContent) };
  });
  assert.deepEqual(fit, { out: [], cut: [] }, 'columns beyond the box at 1280 px, and texts cut with no title');
}

// A file changed on disk after it was given: of another size, its reads
// fail; of the same size and time, they find other bytes than the verdict
// read. Either way the page says so, keeps nothing of it but its name, and
// offers to choose it again, which reads it anew.
export async function testChanged(page, ctx) {
  const many = charts.resized(ctx.sample, 40 * charts.kChartSize);
  const path = writeTemp(ctx.work, 'changing.dat', many);
  const changed = () => page.waitForFunction(() => /^“.*” changed after it was given/.test(document.getElementById('verdict').textContent));
  await giveFile(page, path);
  writeFileSync(path, ctx.sample);
  await page.click('#notes .offer button'); // choosing reads the file
  await changed();
  const shown = await shownState(page);
  assert.deepEqual([shown.name, shown.save, shown.saveChoice, shown.rows, shown.notes], ['changing.dat', null, null, 0, ['Choose the file again']]);
  assert.deepEqual(await page.evaluate(() => [document.getElementById('detail').childElementCount, document.getElementById('command').hidden,
    document.activeElement.textContent]), [0, true, 'Choose the file again']);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#notes .offer button')]);
  await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
  await chooser.accept([path]);
  await settled(page);
  assert.equal((await shownState(page)).verdict, 'All 31 charts converted.', 'the file read anew');

  const same = writeTemp(ctx.work, 'same-size.dat', many);
  const { atime, mtime } = statSync(same);
  await giveFile(page, same);
  writeFileSync(same, charts.withText(many, 1, charts.kName, 'Another name'));
  utimesSync(same, atime, mtime);
  await page.click('#notes .offer button');
  await changed();
  assert.equal((await shownState(page)).rows, 0, 'same size and time');
}
