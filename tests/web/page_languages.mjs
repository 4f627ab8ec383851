// The page in every language: the control that names each language in
// itself, chosen from the browser's languages and remembered, the Windows
// system following it; no word shown from outside the catalogue (a page
// built with one more language, which marks every message, shows no text
// unmarked in any state); and in every language the layout at 1280 and 320
// pixels, light and dark, and no axe violation.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { axeViolations } from './page_access.mjs';
import * as charts from './chart_files.mjs';
import { clickRow, frames, giveFile, openPage, writeTemp } from './page_harness.mjs';

const env = process.env;
const kMarked = 'en-x-marked';

async function catalogues(source) {
  const dir = join(source, 'web/languages');
  return Promise.all(readdirSync(dir).filter((f) => f.endsWith('.js')).sort()
    .map(async (f) => (await import(pathToFileURL(join(dir, f)).href)).default));
}

// The site again, its script bundled with one more catalogue: English with
// every form of every message in ⟦ ⟧.
function markedSite(ctx, english) {
  const languages = join(ctx.work, 'marked-languages');
  const site = join(ctx.work, 'marked-site');
  mkdirSync(languages, { recursive: true });
  mkdirSync(site, { recursive: true });
  const mark = (text) => `⟦${text}⟧`;
  const messages = Object.fromEntries(Object.entries(english.messages).map(([id, text]) =>
    [id, typeof text === 'string' ? mark(text) : Object.fromEntries(Object.entries(text).map(([form, t]) => [form, mark(t)]))]));
  writeFileSync(join(languages, 'marked.js'), `export default ${JSON.stringify({ tag: kMarked, name: 'Marked', messages })};\n`);
  const built = spawnSync(process.execPath, [join(ctx.source, 'web/bundle.mjs'), env.CHART2AUTO_NPM_DIR,
    join(env.CHART2AUTO_SITE_DIR, 'chart2auto.js'), join(site, 'page.js'), languages]);
  assert.equal(built.status, 0, built.stderr.toString());
  for (const file of ['index.html', 'style.css', 'favicon.svg']) copyFileSync(join(env.CHART2AUTO_SITE_DIR, file), join(site, file));
  return pathToFileURL(join(site, 'index.html')).href;
}

// Texts on the page, and in its attributes, that hold a letter outside
// every ⟦ ⟧, but for what is marked as no words of the page (translate="no":
// file names, chart texts, the console's report and commands).
const unmarkedTexts = (page) => page.evaluate(() => {
  const strip = (text) => {
    let left = String(text);
    for (let before = ''; before !== left;) {
      before = left;
      left = left.replace(/⟦[^⟦⟧]*⟧/g, '');
    }
    return left;
  };
  const found = [];
  const look = (text, where) => /\p{L}/u.test(strip(text)) && found.push(`${where}: ${String(text).trim().slice(0, 90)}`);
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (parent && !parent.closest('[translate=no], script, style')) look(node.data, parent.id || parent.tagName);
  }
  for (const node of document.querySelectorAll('[title], [aria-label], [alt], [placeholder], optgroup')) {
    if (node.closest('[translate=no]')) continue;
    for (const name of ['title', 'aria-label', 'alt', 'placeholder', 'label']) {
      if (node.hasAttribute(name)) look(node.getAttribute(name), `${node.tagName}[${name}]`);
    }
  }
  look(document.title, 'title');
  return found;
});

// The states that say the most, each reached from the one before; words
// are not compared, so they serve every language.
function states(ctx) {
  const many = writeTemp(ctx.work, 'languages-many.dat', charts.resized(ctx.sample, 40 * charts.kChartSize));
  const failing = writeTemp(ctx.work, 'languages-chart-5-fails.dat', charts.withInt32(ctx.sample, 5, charts.kChartType, 40000));
  // "Chart 7: …", "Thème 7 : …".
  const detailOf = (n) => (page) => page.waitForFunction((k) => new RegExp(`\\b${k}\\s?:`).test(document.getElementById('detail-title')?.textContent), {}, n);
  return {
    converted: async (page) => {
      await giveFile(page, ctx.samplePath);
      await clickRow(page, 7);
      await detailOf(7)(page);
      await page.$$eval('#detail details', (all) => all.forEach((d) => { d.open = true; }));
    },
    stopped: async (page) => {
      await giveFile(page, failing);
      await detailOf(5)(page);
    },
    notCharts: async (page) => {
      await giveFile(page, writeTemp(ctx.work, 'languages.png', charts.resized(Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10), 1500)));
      await giveFile(page, writeTemp(ctx.work, 'AUTO.DAT', ctx.sampleAutoDat));
    },
    choosing: async (page) => {
      await giveFile(page, many);
      await page.click('#notes button');
      await page.waitForFunction(() => !document.getElementById('choosing').hidden && document.getElementById('records').dataset.filled === 'true');
      await page.focus('#records');
      for (const key of ['Space', 'ArrowDown', 'ArrowDown', 'Space']) await page.keyboard.press(key);
    },
    choice: async (page) => {
      await page.click('#convert-choice');
      await page.waitForFunction(() => document.getElementById('choosing').hidden && document.getElementById('records').dataset.filled === 'true');
    },
  };
}

async function chooseLanguage(page, tag) {
  await page.select('#language', tag);
  await frames(page);
}

// The control: the browser's language first, each named in itself; a
// choice changes <html lang> and the words at once, is remembered, and
// brings the Windows system of its language, which was not chosen.
async function testControl(browser, origin, ctx, log, all) {
  const page = await openPage(browser, `${origin}index.html`, ctx.downloads, log, ['de-AT', 'en']);
  try {
    const shown = await page.$eval('#language', (select) => ({
      value: select.value, lang: document.documentElement.lang, label: select.labels[0].textContent,
      options: [...select.options].map((o) => [o.value, o.textContent, o.lang]),
    }));
    assert.equal(shown.value, 'de');
    assert.equal(shown.lang, 'de');
    assert.equal(shown.label, 'Sprache');
    assert.deepEqual(shown.options.map(([tag]) => tag).sort(), all.map((c) => c.tag).sort());
    for (const [tag, name, lang] of shown.options) {
      assert.equal(name, all.find((c) => c.tag === tag).name);
      assert.equal(lang, tag);
    }
    assert.ok(shown.options.some(([, name]) => name === 'Polski') && shown.options.some(([, name]) => name === 'Deutsch'));
    assert.equal(await page.$eval('#code-pages', (s) => s.value), 'de-AT', 'the Windows system of the browser’s language');
    await giveFile(page, ctx.samplePath);
    await chooseLanguage(page, 'pl');
    const after = await page.evaluate(() => ({ lang: document.documentElement.lang, verdict: document.getElementById('verdict').textContent,
      system: document.getElementById('code-pages').value, command: document.getElementById('convert-command').textContent,
      save: document.getElementById('save-auto-dat').textContent }));
    assert.deepEqual(after, { lang: 'pl', verdict: 'Przekonwertowano wszystkie 31 horoskopów.', system: 'pl-PL',
      command: 'LC_ALL=pl_PL.UTF-8 chart2auto sample-charts.dat', save: 'Zapisz AUTO.DAT (15\u00a0004 bajty)' });
    const again = await openPage(browser, `${origin}index.html`, ctx.downloads, log, ['de-AT', 'en']);
    assert.deepEqual(await again.evaluate(() => [document.documentElement.lang, document.getElementById('code-pages').value]), ['pl', 'pl-PL'],
      'the language is remembered, and with it its Windows system');
    await again.evaluate(() => localStorage.clear());
    await again.close();
  } finally {
    await page.close();
  }
}

// Every state in the marking language shows no text from outside the
// catalogue.
async function testMarked(browser, ctx, log, english) {
  const page = await openPage(browser, markedSite(ctx, english), ctx.downloads, log, [kMarked]);
  try {
    assert.equal(await page.evaluate(() => document.documentElement.lang), kMarked);
    const found = (await unmarkedTexts(page)).map((t) => `empty, ${t}`);
    for (const [state, reach] of Object.entries(states(ctx))) {
      await reach(page);
      found.push(...(await unmarkedTexts(page)).map((t) => `${state}, ${t}`));
    }
    assert.deepEqual(found, [], 'texts from outside the catalogue');
  } finally {
    await page.close();
  }
}

// Every language, in the states that say most: nothing wider than the
// window, and no axe violation, at 1280 and 320 px, light and dark.
async function testEveryLanguage(browser, origin, ctx, log, all) {
  const page = await openPage(browser, `${origin}index.html`, ctx.downloads, log);
  const found = [];
  const reach = states(ctx);
  try {
    for (const { tag } of all) {
      await chooseLanguage(page, tag);
      for (const state of ['converted', 'choosing']) {
        await page.setViewport({ width: 1280, height: 900 });
        await reach[state](page);
        for (const scheme of ['light', 'dark']) {
          await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
          for (const width of [1280, 320]) {
            await page.setViewport({ width, height: width > 400 ? 900 : 700 });
            await frames(page);
            const where = `${tag}, ${state}, ${scheme}, ${width} px`;
            // Colours do not depend on the width, nor sizes on the scheme:
            // axe runs light at 1280 px and dark at 320.
            if ((scheme === 'light') === (width > 400)) for (const violation of await axeViolations(page)) found.push(`${where}: ${violation}`);
            const wide = await page.evaluate(() => document.documentElement.scrollWidth);
            if (wide > width) found.push(`${where}: the page is ${wide} px wide and scrolls sideways`);
          }
        }
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
      }
    }
    await page.evaluate(() => localStorage.clear());
  } finally {
    await page.close();
  }
  assert.deepEqual(found, [], 'axe-core\'s WCAG 2.2 A and AA rules, and sideways scrolling, in every language');
}

export async function testLanguages(browser, origin, ctx, log) {
  const all = await catalogues(ctx.source);
  await testControl(browser, origin, ctx, log, all);
  await testMarked(browser, ctx, log, all.find((c) => c.tag === 'en'));
  await testEveryLanguage(browser, origin, ctx, log, all);
}
