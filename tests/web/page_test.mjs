// The page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core, one browser for every part. The site is served on
// 127.0.0.1 and opened from disk; files are given through #chart-file,
// saves caught, and what the page shows compared with the console
// converter's run of the same file. No request may leave 127.0.0.1, the page
// may break no rule of its Content-Security-Policy, and no script error or
// unhandled rejection may reach the console.
//
//   CHART2AUTO_SITE_DIR, CHART2AUTO_SOURCE_DIR as for module_test.mjs
//   CHART2AUTO_NATIVE, CHART2AUTO_NATIVE_AUTODUMP  the console programs
//   CHART2AUTO_NPM_DIR    where npm installed puppeteer-core and axe-core
//   CHART2AUTO_BUILD_DIR  where the screenshots and page-timing.txt go
//   CHART2AUTO_BROWSER    the browser (default /usr/bin/chromium)
//   CHART2AUTO_PAGE_TEST  "release" for the release files' check alone: the
//                         sample converted, served and from disk, against
//                         its golden AUTO.DAT (no console programs needed);
//                         or a comma-separated list of the parts to run

import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { testStates } from './page_access.mjs';
import { testChoosing } from './page_choice.mjs';
import { testCodePages } from './page_code_pages.mjs';
import { testAccessibility, testLatestFileWins, testLayout, testUnreadable, testWords } from './page_faults.mjs';
import { testFiles, testLargeAutoDat } from './page_files.mjs';
import { assertBytes, giveFile, launch, openPage, runNative, save, serveSite } from './page_harness.mjs';
import { testWheels } from './page_wheel.mjs';

const env = process.env;
const release = env.CHART2AUTO_PAGE_TEST === 'release';
const only = env.CHART2AUTO_PAGE_TEST && !release ? env.CHART2AUTO_PAGE_TEST.split(',') : null;

async function context(work) {
  const source = env.CHART2AUTO_SOURCE_DIR;
  const samplePath = join(source, 'examples/sample-charts.dat');
  const ctx = {
    work, source, samplePath, downloads: join(work, 'downloads'), buildDir: env.CHART2AUTO_BUILD_DIR,
    sample: new Uint8Array(readFileSync(samplePath)),
    sampleAutoDat: readFileSync(join(source, 'tests/data/sample-auto.dat')),
    native: env.CHART2AUTO_NATIVE, nativeAutodump: env.CHART2AUTO_NATIVE_AUTODUMP,
  };
  if (release) return ctx;
  assert.ok(ctx.native && existsSync(ctx.native), 'CHART2AUTO_NATIVE names the console converter');
  assert.ok(ctx.nativeAutodump && existsSync(ctx.nativeAutodump), 'CHART2AUTO_NATIVE_AUTODUMP names autodump');
  const { createChart2auto } = await import(join(env.CHART2AUTO_SITE_DIR, 'chart2auto.mjs'));
  ctx.api = await createChart2auto();
  ctx.nativeAutoDat = (path) => runNative(ctx.native, path).autoDat;
  const last = ctx.api.dump(ctx.sampleAutoDat.subarray(-484), { format: 'json' });
  ctx.lastSampleName = JSON.parse(last).name.text;
  return ctx;
}

// Runs one part, timing it.
async function part(name, timings, run) {
  if (only && !only.includes(name)) return null;
  const started = Date.now();
  const result = await run();
  timings.push(`${name} ${((Date.now() - started) / 1000).toFixed(1)} s`);
  return result;
}

async function main() {
  const work = mkdtempSync(join(tmpdir(), 'chart2auto-page-'));
  mkdirSync(join(work, 'downloads'));
  const ctx = await context(work);
  const { server, asked } = await serveSite(env.CHART2AUTO_SITE_DIR);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(join(work, 'profile'));
  const log = { requests: [], violations: [], errors: [] };
  const timings = [];
  try {
    const page = await openPage(browser, `${origin}index.html`, ctx.downloads, log);
    const sample = [];
    for (let i = 0; i < 5; ++i) sample.push((await giveFile(page, ctx.samplePath)).ms);
    assertBytes(await save(page, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), ctx.sampleAutoDat, 'AUTO.DAT of the sample');
    let report = '';
    if (!release) {
      await part('files', timings, () => testFiles(page, ctx));
      const large = await part('300 MB', timings, () => testLargeAutoDat(page, ctx));
      await part('latest file', timings, () => testLatestFileWins(page, ctx));
      await part('unreadable', timings, () => testUnreadable(page, ctx));
      await part('words', timings, () => testWords(page, ctx));
      await part('accessibility', timings, () => testAccessibility(page, ctx));
      await part('layout', timings, () => testLayout(page, ctx));
      await part('wheels', timings, () => testWheels(page, ctx));
      await part('choosing', timings, () => testChoosing(page, ctx));
      await part('code pages', timings, () => testCodePages(browser, origin, ctx, log));
      const fresh = await openPage(browser, `${origin}index.html`, ctx.downloads, log);
      const shots = await part('states', timings, () => testStates(fresh, ctx));
      sample.sort((a, b) => a - b);
      if (large && shots) report = `300 MB AUTO.DAT (${large.size} bytes): verdict ${large.times.map((t) => t.toFixed(1)).join(', ')} ms ` +
        `(median ${large.times[1].toFixed(1)}, ${(large.times[1] / sample[2]).toFixed(2)} times the sample's); ` +
        `JavaScript heap after the verdict ${large.heapAtVerdict.toFixed(1)} MB, ` +
        `shown as AUTO.DAT down to its last record ${large.heapShown.toFixed(1)} MB\n` +
        `${shots.length} screenshots in ${ctx.buildDir}: page-STATE-SCHEME-WIDTH.png\n` +
        `parts: ${timings.join(', ')}\n`;
    }

    // Opened straight from disk.
    const fromDisk = await openPage(browser, pathToFileURL(join(env.CHART2AUTO_SITE_DIR, 'index.html')).href, ctx.downloads, log);
    assert.equal((await giveFile(fromDisk, ctx.samplePath)).verdict, 'All 31 charts converted.');
    assertBytes(await save(fromDisk, ctx.downloads, '#save-auto-dat', 'AUTO.DAT'), ctx.sampleAutoDat, 'AUTO.DAT from the page on disk');

    const elsewhere = log.requests.filter((url) => !url.startsWith(origin) && !/^(file|data|blob):/.test(url));
    assert.deepEqual(elsewhere, [], 'requests that left 127.0.0.1');
    assert.deepEqual(asked.filter((path) => !existsSync(join(env.CHART2AUTO_SITE_DIR, path))), [], 'requests for files the site lacks');
    assert.deepEqual(log.violations, [], 'Content-Security-Policy complaints');
    assert.deepEqual(log.errors, [], 'script errors and unhandled rejections');

    // Measured and reported, not asserted: the machine's load decides it.
    const times = [...sample].sort((a, b) => a - b);
    const timing = `file chosen to verdict shown, sample, five times: ${times.map((t) => t.toFixed(1)).join(', ')} ms ` +
      `(median ${times[2].toFixed(1)}); ${log.requests.length} requests, all local\n${report}`;
    process.stdout.write(timing);
    if (ctx.buildDir) writeFileSync(join(ctx.buildDir, 'page-timing.txt'), timing);
  } catch (error) {
    if (log.errors.length > 0) console.error(`script errors: ${log.errors.join('; ')}`);
    throw error;
  } finally {
    await browser.close();
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

// Failures are printed here: the module loaded above would otherwise turn
// a rejection into a print of its own source.
main().catch((error) => {
  console.error(error);
  process.exit(1);
});
