// The Windows system whose AUTO.DAT the page makes: chosen from the
// browser's languages (English (US), German, Polish), its AUTO.DAT saved
// and its texts shown as the console's under the matching LC_ALL, the
// console command shown naming that locale; changed at the keyboard, which
// runs the file again, and remembered when the page is opened again.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

import * as charts from './chart_files.mjs';
import { assertBytes, clickRow, giveFile, openPage, runNative, save, settled, writeTemp } from './page_harness.mjs';

const kLanguages = [
  { languages: ['en-US', 'en'], label: 'English (United States): 1252 → 437', unix: 'en_US.UTF-8' },
  { languages: ['de-DE', 'de', 'en'], label: 'Deutsch (Deutschland): 1252 → 850', unix: 'de_DE.UTF-8' },
  { languages: ['pl', 'en-US'], label: 'Polski (Polska): 1250 → 852', unix: 'pl_PL.UTF-8' },
];

// The control as a person finds it: its label, what it shows, its size.
const control = (page) => page.evaluate(() => {
  const select = document.getElementById('code-pages');
  const box = select.getBoundingClientRect();
  return { label: select.labels[0].textContent, value: select.value, shown: select.selectedOptions[0].textContent, width: box.width, height: box.height };
});

// autodump --json under the Unix locale: the name of each record.
function consoleNames(ctx, bytes, unix) {
  const run = spawnSync(ctx.nativeAutodump, ['--json', '-'], { input: bytes, env: { ...process.env, LC_ALL: unix } });
  assert.equal(run.status, 0, run.stderr.toString());
  return run.stdout.toString('utf8').trim().split('\n').map((line) => JSON.parse(line)).filter((r) => r.name).map((r) => r.name.text);
}

// The name in the detail's AUTO.DAT record, as the page shows it.
async function detailAutoName(page, n) {
  await clickRow(page, n);
  await page.waitForFunction((k) => document.getElementById('detail-title')?.textContent.startsWith(`Chart ${k}:`), {}, n);
  return page.$eval('#detail', (detail) => {
    const sections = [...detail.querySelectorAll('section')];
    const auto = sections.find((s) => /AUTO\.DAT record/.test(s.querySelector('h4').textContent));
    const name = [...auto.querySelectorAll('dt')].find((dt) => dt.textContent === 'name');
    return /^“(.*)” \(length \d+\)$/s.exec(name.nextElementSibling.querySelector('summary').textContent)[1];
  });
}

// At the keyboard: Tab from the drop area reaches the control, an arrow key
// chooses the next system, and the file on screen is run again as that one.
async function chooseAtTheKeyboard(browser, page, origin, ctx, log, path) {
  await page.focus('#drop-area');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'code-pages', 'Tab from the drop area');
  const before = await control(page);
  await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
  await page.keyboard.press('ArrowDown');
  await settled(page);
  const after = await control(page);
  assert.notEqual(after.value, before.value, 'ArrowDown chooses another system');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'code-pages', 'the focus stays on the control');
  const locale = ctx.api.codePages().locales.find((l) => l.name === after.value);
  assert.equal(await page.$eval('#convert-command', (n) => n.textContent), `LC_ALL=${locale.unix} chart2auto every-byte.dat`);
  assertBytes(await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), runNative(ctx.native, path, locale.unix).autoDat,
    `AUTO.DAT after choosing ${after.shown}`);
  const again = await openPage(browser, `${origin}index.html`, ctx.downloads, log, ['pl-PL']);
  assert.equal((await control(again)).value, after.value, 'the choice is remembered');
  await again.evaluate(() => localStorage.clear());
  await again.close();
}

export async function testCodePages(browser, origin, ctx, log) {
  const path = writeTemp(ctx.work, 'every-byte.dat', charts.everyByteInTexts(ctx.sample));
  const saved = [];
  for (const { languages, label, unix } of kLanguages) {
    const page = await openPage(browser, `${origin}index.html`, ctx.downloads, log, languages);
    try {
      const shown = await control(page);
      assert.equal(shown.label, 'AUTO.DAT as Windows writes it for', languages[0]);
      assert.equal(shown.shown, label, languages[0]);
      assert.ok(shown.height >= 24 && shown.width >= 24, `${languages[0]}: the control is ${shown.width} by ${shown.height} px`);
      assert.equal((await giveFile(page, path)).verdict, 'All 31 charts converted.');
      assert.equal(await page.$eval('#convert-command', (n) => n.textContent), `LC_ALL=${unix} chart2auto every-byte.dat`);
      const autoDat = await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT');
      assertBytes(autoDat, runNative(ctx.native, path, unix).autoDat, `AUTO.DAT for ${languages[0]}`);
      saved.push(autoDat);
      assert.equal(await detailAutoName(page, 2), consoleNames(ctx, autoDat, unix)[1], `${languages[0]}: the name in the detail`);
      if (saved.length === kLanguages.length) await chooseAtTheKeyboard(browser, page, origin, ctx, log, path);
    } finally {
      await page.close();
    }
  }
  assert.ok(!saved[0].equals(saved[1]) && !saved[1].equals(saved[2]), 'each system writes its own letters');
}
