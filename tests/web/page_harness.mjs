// The browser test's tools: the site served on 127.0.0.1, Debian's
// chromium driven by puppeteer-core, files given to the page as a person
// gives them (the file input, or a drop), the page's saves caught, and the
// console converter run on the same file.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  closeSync, createReadStream, existsSync, ftruncateSync, mkdtempSync, openSync, readFileSync, rmSync, statSync,
  writeFileSync, writeSync,
} from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const env = process.env;
export const npm = createRequire(join(env.CHART2AUTO_NPM_DIR, 'package.json'));
const puppeteer = npm('puppeteer-core');

const types = { '.html': 'text/html', '.svg': 'image/svg+xml', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css' };

// A static server for the site alone; it remembers what was asked of it.
export function serveSite(site) {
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

export function launch(profile) {
  return puppeteer.launch({
    executablePath: env.CHART2AUTO_BROWSER || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--enable-precise-memory-info', '--js-flags=--expose-gc',
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
}

// Opens url in a new page that records every request, every CSP complaint
// and every script error, and saves downloads into downloads. The browser's
// languages (navigator.languages) are those given, whatever the machine's.
export async function openPage(browser, url, downloads, log, languages = ['en-US']) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((tags) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => Object.freeze([...tags]) });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => tags[0] });
  }, languages);
  await page.setViewport({ width: 1280, height: 900 });
  page.on('request', (request) => log.requests.push(request.url()));
  page.on('console', (message) => {
    if (/Content.Security.Policy|Refused/i.test(message.text())) log.violations.push(message.text());
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
  return page;
}

// What the page shows: the file's name, the verdict, the report, the save
// buttons' labels (null when hidden), the notes and the table's rows.
export function shownState(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const label = (node) => (node.hidden ? null : node.textContent);
    return {
      name: $('file-name').hidden ? null : $('file-name').textContent,
      verdict: $('verdict').textContent,
      tone: $('verdict').className,
      report: $('console').hidden || $('result').hidden ? null : $('console-report').textContent,
      save: $('result').hidden ? null : label($('save-auto-dat')),
      saveChoice: $('result').hidden ? null : label($('save-choice')),
      notes: [...$('notes').querySelectorAll('p')].map((p) => p.textContent),
      rows: Number($('records').getAttribute('aria-rowcount') || 1) - 1,
      names: [...$('records').querySelectorAll('tbody tr')].map((row) => row.cells[1] && row.cells[1].textContent),
    };
  });
}

// Waits until the page has shown a verdict and filled the rows in view.
export async function settled(page) {
  await page.waitForFunction(() => document.documentElement.dataset.verdictMs !== undefined, { timeout: 20000 });
  await page.waitForFunction(() => document.getElementById('result').hidden ||
    document.getElementById('records').dataset.filled === 'true', { timeout: 20000 });
}

// Gives the page a file through its file input and waits for the verdict.
// Returns what is shown and the page's own measure, file chosen to verdict.
export async function giveFile(page, path) {
  await page.evaluate(() => { delete document.documentElement.dataset.verdictMs; });
  const input = await page.$('#chart-file');
  await input.uploadFile(path);
  await settled(page);
  return { ...(await shownState(page)), ms: Number(await page.evaluate(() => document.documentElement.dataset.verdictMs)) };
}

// Clicks a save button and returns the bytes saved, and the name.
export async function save(page, downloads, button, name) {
  const target = join(downloads, name);
  rmSync(target, { force: true });
  await page.click(button);
  for (let waited = 0; waited < 10000; waited += 50) {
    if (existsSync(target)) {
      await new Promise((resolve) => setTimeout(resolve, 100));
      return readFileSync(target);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${name} was not saved`);
}

// Makes the page's reads of the named files slower by that many
// milliseconds, or, with no delays, as fast as they are.
export async function slowReads(page, delays = null) {
  await page.evaluate((wanted) => {
    const blob = Blob.prototype;
    blob.originalSlice ??= blob.slice;
    blob.originalArrayBuffer ??= blob.arrayBuffer;
    if (!wanted) {
      blob.slice = blob.originalSlice;
      blob.arrayBuffer = blob.originalArrayBuffer;
      return;
    }
    blob.slice = function slice(...args) {
      const part = blob.originalSlice.apply(this, args);
      part.fromFile = this.name ?? this.fromFile;
      return part;
    };
    blob.arrayBuffer = async function arrayBuffer() {
      const delay = wanted[this.name ?? this.fromFile] || 0;
      await new Promise((resolve) => setTimeout(resolve, delay));
      return blob.originalArrayBuffer.call(this);
    };
  }, delays);
}

// The console converter's run of file in a folder of its own, under the
// Unix locale given: exit code, what it printed, and AUTO.DAT (null where
// it wrote none).
export function runNative(native, path, locale = 'C') {
  const dir = mkdtempSync(join(tmpdir(), 'chart2auto-native-'));
  try {
    const run = spawnSync(native, [path], { cwd: dir, env: { ...process.env, LC_ALL: locale } });
    const autoDat = join(dir, 'AUTO.DAT');
    return { exitCode: run.status, report: run.stdout.toString('latin1'), autoDat: existsSync(autoDat) ? readFileSync(autoDat) : null };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The report as the page shows it: line ends as lines, the module's name
// and address, which differ by design, left out.
export const asShown = (report) => report.replace(/\r\n/g, '\n').replace(/ in module \S+ at [0-9A-F]{8}\./, ' in module … at ….');

export function assertBytes(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: size`);
  assert.ok(Buffer.from(actual).equals(Buffer.from(expected)), `${what}: the bytes differ`);
}

export function writeTemp(dir, name, bytes) {
  const path = join(dir, name);
  writeFileSync(path, bytes);
  return path;
}

// A file of size bytes made in a moment: head at its start, tail (if any)
// at its end, and a hole of zero bytes between, sparse where the file
// system allows.
export function sparseFile(dir, name, head, size, tail = null) {
  const path = join(dir, name);
  const fd = openSync(path, 'w');
  try {
    writeSync(fd, head, 0, head.length, 0);
    ftruncateSync(fd, size);
    if (tail) writeSync(fd, tail, 0, tail.length, size - tail.length);
  } finally {
    closeSync(fd);
  }
  return path;
}

// Clicks row n (from 1) of the grid's rows in view where it is on screen:
// the grid makes its rows anew as it scrolls, so no handle on one is kept.
export async function clickRow(page, n) {
  const place = await page.evaluate((k) => {
    const row = document.querySelector(`#records tbody tr:nth-child(${k})`);
    row.scrollIntoView({ block: 'nearest' });
    const box = row.cells[1].getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }, n);
  await page.mouse.click(place.x, place.y);
}

// Waits for two frames: what a change of size or scheme sets going is done.
export const frames = (page) =>
  page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
