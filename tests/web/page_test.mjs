// The page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core. The site is served on 127.0.0.1 and opened from disk; a
// chart file is given through #chart-file, the verdict read from #verdict,
// AUTO.DAT saved through #save-auto-dat and compared byte for byte. No
// request may leave 127.0.0.1, and the page may break no rule of its
// Content-Security-Policy.
//
//   CHART2AUTO_SITE_DIR, CHART2AUTO_SOURCE_DIR as for module_test.mjs
//   CHART2AUTO_NPM_DIR    where npm installed puppeteer-core
//   CHART2AUTO_BUILD_DIR  where the screenshots and the timing (page-timing.txt) go
//   CHART2AUTO_BROWSER    the browser (default /usr/bin/chromium)

import assert from 'node:assert/strict';
import { createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';

import * as charts from './chart_files.mjs';

const env = process.env;
const site = env.CHART2AUTO_SITE_DIR;
const source = env.CHART2AUTO_SOURCE_DIR;
const puppeteer = createRequire(join(env.CHART2AUTO_NPM_DIR, 'package.json'))('puppeteer-core');
const sampleAutoDat = readFileSync(join(source, 'tests/data/sample-auto.dat'));
const kVerdictBudgetMs = 50;

const types = { '.html': 'text/html', '.svg': 'image/svg+xml', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css' };

// A static server for the site alone; it remembers what was asked of it.
function serveSite() {
  const asked = [];
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    asked.push(path);
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({ server, asked })));
}

async function launch(profile) {
  return puppeteer.launch({
    executablePath: env.CHART2AUTO_BROWSER || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
}

// Opens url in a new page that records every request and every CSP
// complaint, and saves downloads into downloads.
async function openPage(browser, url, downloads, log) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  page.on('request', (request) => log.requests.push(request.url()));
  page.on('console', (message) => {
    if (/Content.Security.Policy|Refused/i.test(message.text())) log.violations.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 10000 });
  return page;
}

// Gives the page a file and waits for its verdict; returns the verdict and
// the page's own measure from file chosen to verdict shown. Waits first for
// the table of an earlier file to be complete.
async function giveFile(page, path) {
  await page.waitForFunction(() => !document.querySelector('#records tbody tr') || document.getElementById('records').dataset.complete === 'true');
  await page.evaluate(() => {
    delete document.documentElement.dataset.verdictMs;
  });
  const input = await page.$('#chart-file');
  const started = Date.now();
  await input.uploadFile(path);
  await page.waitForFunction(() => document.documentElement.dataset.verdictMs !== undefined, { timeout: 10000 });
  const outside = Date.now() - started;
  const verdict = await page.$eval('#verdict', (node) => node.textContent);
  const inside = Number(await page.evaluate(() => document.documentElement.dataset.verdictMs));
  return { verdict, inside, outside };
}

const tableComplete = (page) =>
  page.waitForFunction(() => document.getElementById('records').dataset.complete === 'true');

async function saveAutoDat(page, downloads) {
  const target = join(downloads, 'AUTO.DAT');
  rmSync(target, { force: true });
  await page.click('#save-auto-dat');
  for (let waited = 0; waited < 10000; waited += 50) {
    if (existsSync(target)) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      return readFileSync(target);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('AUTO.DAT was not saved');
}

function assertBytes(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: size`);
  assert.ok(actual.equals(expected), `${what}: the bytes differ`);
}

async function main() {
  const work = mkdtempSync(join(tmpdir(), 'chart2auto-page-'));
  const downloads = join(work, 'downloads');
  const samplePath = join(source, 'examples/sample-charts.dat');
  const sample = new Uint8Array(readFileSync(samplePath));
  const failingPath = join(work, 'chart-5-fails.dat');
  writeFileSync(failingPath, charts.withInt32(sample, 5, charts.kChartType, 40000));
  const { server, asked } = await serveSite();
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch(join(work, 'profile'));
  const log = { requests: [], violations: [], errors: [] };
  try {
    const page = await openPage(browser, `${origin}index.html`, downloads, log);

    const fast = [];
    for (let i = 0; i < 5; ++i) fast.push(await giveFile(page, samplePath));
    const good = fast[fast.length - 1];
    assert.equal(good.verdict, 'All 31 charts converted.');
    await tableComplete(page);
    assert.equal(await page.$$eval('#records tbody tr', (rows) => rows.length), 31);
    assertBytes(await saveAutoDat(page, downloads), sampleAutoDat, 'AUTO.DAT of the sample');
    await page.click('#records tbody tr:nth-child(3)');
    assert.equal(await page.$$eval('#detail svg.wheel', (wheels) => wheels.length), 2);
    await page.screenshot({ path: join(env.CHART2AUTO_BUILD_DIR, 'page-converted.png'), fullPage: true });

    const bad = await giveFile(page, failingPath);
    assert.equal(bad.verdict, 'Chart 5 cannot be converted: its chartType 40000 does not fit in 16 bits.');
    assert.match(await page.$eval('#console-report', (node) => node.textContent),
      /^Exception ERangeError in module chart2auto at [0-9A-F]{8}\.\nRange check error\.\n$/);
    assert.match(await page.$eval('#save-auto-dat', (node) => node.textContent), /with the 4 charts before it/);
    assertBytes(await saveAutoDat(page, downloads), sampleAutoDat.subarray(0, 4 * 484), 'partial AUTO.DAT');
    await tableComplete(page);
    assert.equal(await page.$eval('#records tbody tr.stopped', (row) => row.dataset.n), '5');
    await page.screenshot({ path: join(env.CHART2AUTO_BUILD_DIR, 'page-stopped.png'), fullPage: true });

    // Files that are not chart files: said so, and nothing to save.
    const notCharts = [
      ['odd-size.dat', new Uint8Array(2048), 'This file is 2,048 bytes: not a whole number of 1,304-byte chart records.'],
      ['empty.dat', new Uint8Array(0), 'This file is empty: there are no charts in it.'],
      ['paper.pdf', new TextEncoder().encode('%PDF-1.4\n'.repeat(200)), 'This is a PDF document, not a chart file.'],
      ['AUTO.DAT', sampleAutoDat, 'This looks like an AUTO.DAT file: showing it instead.'],
    ];
    for (const [name, bytes, expected] of notCharts) {
      writeFileSync(join(work, name), bytes);
      assert.equal((await giveFile(page, join(work, name))).verdict, expected, name);
      assert.equal(await page.$eval('#save-auto-dat', (node) => node.hidden), true, name);
    }
    await tableComplete(page);
    assert.equal(await page.$$eval('#records tbody tr', (rows) => rows.length), 31, 'AUTO.DAT shown');

    // Narrow: the page still fits a 320-pixel screen, the table scrolling on its own.
    await page.setViewport({ width: 320, height: 700 });
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320), 'no sideways scrolling at 320 px');
    await page.screenshot({ path: join(env.CHART2AUTO_BUILD_DIR, 'page-narrow.png') });

    // Opened straight from disk.
    const fromDisk = await openPage(browser, pathToFileURL(join(site, 'index.html')).href, downloads, log);
    assert.equal((await giveFile(fromDisk, samplePath)).verdict, 'All 31 charts converted.');
    assertBytes(await saveAutoDat(fromDisk, downloads), sampleAutoDat, 'AUTO.DAT from the page on disk');

    const elsewhere = log.requests.filter((url) => !url.startsWith(origin) && !/^(file|data|blob):/.test(url));
    assert.deepEqual(elsewhere, [], 'requests that left 127.0.0.1');
    assert.deepEqual(asked.filter((path) => !existsSync(join(site, path))), [], 'requests for files the site lacks');
    assert.deepEqual(log.violations, [], 'Content-Security-Policy complaints');
    assert.deepEqual(log.errors, [], 'script errors');

    // Measured and reported, not asserted: the machine's load decides it.
    const times = fast.map((f) => f.inside).sort((a, b) => a - b);
    const timing = `file chosen to verdict shown, sample, five times: ${times.map((t) => t.toFixed(1)).join(', ')} ms ` +
      `(median ${times[2].toFixed(1)}, budget ${kVerdictBudgetMs}); ${log.requests.length} requests, all local\n`;
    process.stdout.write(timing);
    writeFileSync(join(env.CHART2AUTO_BUILD_DIR, 'page-timing.txt'), timing);
  } catch (error) {
    if (log.errors.length > 0) console.error(`script errors: ${log.errors.join('; ')}`);
    throw error;
  } finally {
    await browser.close();
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

await main();
