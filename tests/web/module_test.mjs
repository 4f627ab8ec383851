// The WebAssembly module through its JavaScript API, as other tools use it:
// the bundled sample against its golden files, a chart file that fails, and
// chart files meant to break things, each against the console converter.
//
//   CHART2AUTO_SITE_DIR    the built site (chart2auto.mjs)
//   CHART2AUTO_SOURCE_DIR  the source tree (sample and golden files)
//   CHART2AUTO_NATIVE      the console converter built for this machine
//   CHART2AUTO_NATIVE_AUTODUMP  autodump built for this machine

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import * as charts from './chart_files.mjs';

const {
  CHART2AUTO_SITE_DIR: site, CHART2AUTO_SOURCE_DIR: source, CHART2AUTO_NATIVE: native,
  CHART2AUTO_NATIVE_AUTODUMP: nativeAutodump,
} = process.env;
const { createChart2auto } = await import(join(site, 'chart2auto.mjs'));
const chart2auto = await createChart2auto();

const sample = new Uint8Array(readFileSync(join(source, 'examples/sample-charts.dat')));
const sampleAutoDat = new Uint8Array(readFileSync(join(source, 'tests/data/sample-auto.dat')));
const golden = (name) => readFileSync(join(source, 'tests/cli/golden', name), 'utf8');

// Where two byte arrays part, for the failure message.
function firstDifference(actual, expected) {
  const size = Math.min(actual.length, expected.length);
  for (let i = 0; i < size; ++i) {
    if (actual[i] !== expected[i]) {
      return `record ${Math.floor(i / 484) + 1}, byte ${i % 484}: ${actual[i]} instead of ${expected[i]}`;
    }
  }
  return `${actual.length} bytes instead of ${expected.length}`;
}

function assertSameBytes(actual, expected, what) {
  assert.ok(Buffer.from(actual).equals(Buffer.from(expected)), `${what}: ${firstDifference(actual, expected)}`);
}

test('the sample converts to the golden AUTO.DAT, silently', () => {
  const run = chart2auto.convert(sample);
  assert.equal(run.exitCode, 0);
  assert.equal(run.report, '');
  assertSameBytes(run.autoDat, sampleAutoDat, 'AUTO.DAT');
});

test("the dumps are autodump's, line for line", () => {
  assert.equal(chart2auto.dump(sampleAutoDat), golden('sample-auto.stdout'));
  assert.equal(chart2auto.dump(sampleAutoDat, { format: 'json' }), golden('sample-auto-json.stdout'));
  assert.equal(chart2auto.dump(sampleAutoDat, { layout: 'auto', format: 'csv' }), golden('sample-auto-csv.stdout'));
  assert.equal(chart2auto.dump(sample, { layout: 'charts' }), golden('sample-charts.stdout'));
  for (const line of chart2auto.dump(sample, { layout: 'charts', format: 'json' }).trimEnd().split('\n')) JSON.parse(line);
  assert.equal(chart2auto.checkText(sample, 'sample.dat'),
    'Code pages 1252/437: charts converted from ANSI 1252 to OEM 437\nsample.dat: all 31 charts convert\n');
  assert.deepEqual(chart2auto.check(sample),
    { succeeds: true, autoDatRecords: 31, wholeRecords: 32, partialRecordBytes: 0, codePages: '1252/437', stop: null });
});

test('the layouts are the converter\'s: every byte of both records, the run, the codes', () => {
  const layouts = chart2auto.layouts();
  for (const [name, size] of [['chart', 1304], ['auto', 484]]) {
    const { recordSize, fields } = layouts[name];
    assert.equal(recordSize, size, name);
    let next = 0;
    for (const field of fields) {
      assert.equal(field.offset, next, `${name}.${field.name} starts where the field before it ends`);
      next += field.size;
    }
    assert.equal(next, size, `${name}: the fields cover the record`);
  }
  const field = (layout, name) => layouts[layout].fields.find((f) => f.name === name);
  assert.deepEqual(field('chart', 'chartType'), { name: 'chartType', offset: 0x488, size: 4, kind: 'int32', count: 1 });
  assert.deepEqual(field('auto', 'longitudes'), { name: 'longitudes', offset: 0x97, size: 78, kind: 'real6', count: 13 });
  assert.deepEqual(field('auto', 'dateText'), { name: 'dateText', offset: 0x15, size: 9, kind: 'text', count: 8 });
  // AUTO.DAT's codes are 16 bits, read so by a tool that decodes by kind.
  for (const [name, offset] of [['chartType', 0x18D], ['chartVariant', 0x18F], ['houseSystem', 0x191]]) {
    assert.deepEqual(field('auto', name), { name, offset, size: 2, kind: 'int16', count: 1 });
  }
  assert.deepEqual(layouts.run, { headerRecords: 1, chartsPerRun: 31, autoFileName: 'AUTO.DAT' });
  assert.deepEqual(layouts.chartTypes, { valuesCleared: 11, clearedPoints: 13, clearedTables: ['pointValueB', 'pointValueC'] });
  assert.deepEqual(layouts.houseSystems, { oppositeMidheaven: 4, oppositeMidheavenCusp: 4 });
  assert.deepEqual(layouts.points, { ascendant: 17, midheaven: 18 });
  assert.deepEqual(layouts.real6, { significandBits: 40 });
  assert.throws(() => { 'use strict'; layouts.run.chartsPerRun = 32; }, TypeError, 'the layouts cannot be changed');
});

test('normalizeDegrees reduces an angle as the converter does, and gives NaN where it fails', () => {
  for (const [x, reduced] of [[0, 0], [-0, 0], [720, 0], [-540, 180], [370, 10], [-30, 330], [-1e-20, 360],
    [359.99999999999994, 359.99999999999994], [1e20, 280], [-1e20, 80], [NaN, NaN], [Infinity, NaN], [-Infinity, NaN]]) {
    assert.ok(Object.is(chart2auto.normalizeDegrees(x), reduced), `${x}: ${chart2auto.normalizeDegrees(x)} instead of ${reduced}`);
  }
});

test('formats and layouts are taken by name only', () => {
  for (const options of [{ format: 'raw' }, { format: 'JSON' }, { format: 1 }, { layout: 'chart' }, { layout: 1 }]) {
    assert.throws(() => chart2auto.dump(sampleAutoDat, options), RangeError, JSON.stringify(options));
  }
});

test('a chart type out of range in chart 5 stops the run after four records', () => {
  const file = charts.withInt32(sample, 5, charts.kChartType, 40000);
  const run = chart2auto.convert(file);
  assert.equal(run.exitCode, 1);
  assert.match(run.report, /^Exception ERangeError in module chart2auto at [0-9A-F]{8}\.\nRange check error\.\r\n$/);
  assertSameBytes(run.autoDat, sampleAutoDat.subarray(0, 4 * 484), 'partial AUTO.DAT');
  assert.match(chart2auto.checkText(file, 'c.dat'), /^Code pages 1252\/437: [^\n]*\nc\.dat: chart 5 would stop the run; AUTO\.DAT would hold the 4 records before it\n/);
  assert.deepEqual(chart2auto.check(file), {
    succeeds: false, autoDatRecords: 4, wholeRecords: 32, partialRecordBytes: 0, codePages: '1252/437',
    stop: {
      chart: 5, stage: 'converting', step: 'houseSystem, chartType and chartVariant to 16 bits',
      autoField: 'chartType', autoOffset: 397, chartField: 'chartType', chartOffset: 0x488, value: 40000,
      failureClass: 'ERangeError', failureMessage: 'Range check error.', report: run.report,
    },
  });
});

// The console converter's run of file in a folder of its own, under the
// Unix locale given (none: the C locale).
function runNative(file, locale = 'C') {
  const dir = mkdtempSync(join(tmpdir(), 'chart2auto-'));
  try {
    writeFileSync(join(dir, 'charts.dat'), file);
    const run = spawnSync(native, ['charts.dat'], { cwd: dir, env: { ...process.env, LC_ALL: locale } });
    return { exitCode: run.status, report: run.stdout.toString('latin1'), autoDat: readFileSync(join(dir, 'AUTO.DAT')) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The report with its module name and address, which differ by design, left out.
const withoutPlace = (report) => report.replace(/ in module \S+ at [0-9A-F]{8}\./, ' in module … at ….');

// What the console's autodump prints for file given these options, under
// the Unix locale given.
function nativeAutodumpOf(file, options, locale = 'C') {
  const run = spawnSync(nativeAutodump, [...options, '-'], { input: file, env: { ...process.env, LC_ALL: locale } });
  assert.equal(run.stderr.toString(), '');
  return run.stdout.toString('utf8');
}

test("check() is the console's autodump --check --json, parsed", () => {
  assert.ok(nativeAutodump, 'CHART2AUTO_NATIVE_AUTODUMP names the console autodump');
  for (const [what, file] of charts.adversarialFiles(sample)) {
    const printed = nativeAutodumpOf(file, ['--check', '--json']);
    assert.ok(printed.endsWith('}\n'), what);
    assert.deepEqual(chart2auto.check(file), JSON.parse(printed), what);
  }
});

test('every adversarial chart file gives what the console converter gives', () => {
  assert.ok(native, 'CHART2AUTO_NATIVE names the console converter');
  for (const [what, file] of charts.adversarialFiles(sample)) {
    const expected = runNative(file);
    const run = chart2auto.convert(file);
    assert.equal(run.exitCode, expected.exitCode, what);
    assert.equal(withoutPlace(run.report), withoutPlace(expected.report), what);
    assertSameBytes(run.autoDat, expected.autoDat, what);
  }
});

test('localeOf names the Windows locale and pair of a browser\'s language, and en-US for one Windows does not know', () => {
  const cases = [
    ['pl-PL', 'pl-PL', 1250, 852, 'pl_PL.UTF-8'], ['pl', 'pl', 1250, 852, 'pl.UTF-8'], ['de', 'de', 1252, 850, 'de.UTF-8'],
    ['de-DE', 'de-DE', 1252, 850, 'de_DE.UTF-8'], ['en-US', 'en-US', 1252, 437, 'en_US.UTF-8'],
    ['ru-RU', 'ru-RU', 1251, 866, 'ru_RU.UTF-8'], ['pt-BR-u-nu-latn', 'pt-BR', 1252, 850, 'pt_BR.UTF-8'],
    ['sr-Latn-RS', 'sr-Latn-RS', 1250, 852, 'sr_RS.UTF-8@latin'], ['ja', 'ja', 932, 932, 'ja.UTF-8'],
    ['xx', 'en-US', 1252, 437, 'en_US.UTF-8'], ['', 'en-US', 1252, 437, 'en_US.UTF-8'],
  ];
  for (const [tag, name, ansi, oem, unix] of cases) {
    assert.deepEqual({ ...chart2auto.localeOf(tag) }, { name, ansi, oem, unix }, tag);
  }
  const { default: byDefault, locales } = chart2auto.codePages();
  assert.equal(byDefault, chart2auto.localeOf('xx'), 'the default is an entry of the list');
  assert.ok(locales.length > 500 && new Set(locales.map((l) => l.name)).size === locales.length, 'every locale once');
  assert.throws(() => { 'use strict'; locales[0].ansi = 1250; }, TypeError, 'the list cannot be changed');
});

// One locale of every pair of code pages that Windows has.
function localeOfEveryPair() {
  const byPair = new Map();
  for (const locale of chart2auto.codePages().locales) {
    const pair = `${locale.ansi}/${locale.oem}`;
    if (!byPair.has(pair)) byPair.set(pair, locale);
  }
  return [...byPair.values()];
}

test('with every pair, convert and check give what the console converter and autodump give under its LC_ALL', () => {
  const everyByte = charts.everyByteInTexts(sample);
  const stopping = charts.withInt32(everyByte, 5, charts.kChartType, 40000);
  const pairs = localeOfEveryPair();
  assert.ok(pairs.some((l) => l.ansi === 1250) && pairs.some((l) => l.ansi === 1251) && pairs.some((l) => l.oem === 850));
  const usDefault = chart2auto.convert(everyByte).autoDat;
  for (const locale of pairs) {
    const what = `${locale.ansi}/${locale.oem} (LC_ALL=${locale.unix})`;
    for (const [file, name] of [[sample, 'the sample'], [everyByte, 'every byte in the texts'], [stopping, 'chart 5 stops']]) {
      const expected = runNative(file, locale.unix);
      const run = chart2auto.convert(file, locale);
      assert.equal(run.exitCode, expected.exitCode, `${what}, ${name}`);
      assert.equal(withoutPlace(run.report), withoutPlace(expected.report), `${what}, ${name}`);
      assertSameBytes(run.autoDat, expected.autoDat, `${what}, ${name}`);
      assert.deepEqual(chart2auto.check(file, locale), JSON.parse(nativeAutodumpOf(file, ['--check', '--json'], locale.unix)), `${what}, ${name}`);
    }
    const autoDat = chart2auto.convert(everyByte, locale).autoDat;
    assert.equal(chart2auto.dump(autoDat, { format: 'json', pair: locale }), nativeAutodumpOf(autoDat, ['--json'], locale.unix), `${what}: the dump`);
    assert.equal(chart2auto.dump(everyByte, { layout: 'charts', format: 'json', pair: locale }),
      nativeAutodumpOf(everyByte, ['--charts', '--json'], locale.unix), `${what}: the charts' dump`);
    const isDefault = locale.ansi === 1252 && locale.oem === 437;
    assert.equal(Buffer.from(autoDat).equals(Buffer.from(usDefault)), isDefault, `${what}: the texts are those of its own pair`);
  }
  // No call's pair is left for the next.
  assertSameBytes(chart2auto.convert(sample).autoDat, sampleAutoDat, 'AUTO.DAT by default after every pair');
  assertSameBytes(chart2auto.convert(everyByte, chart2auto.localeOf('en-US')).autoDat, usDefault, 'AUTO.DAT of en-US after every pair');
});

test('non-ASCII names convert to the OEM letters of each system', () => {
  // 'Łódź' in 1250 and 852, 'Москва' in 1251 and 866, 'Ørsted' in 1252 and 850, and in 437, which has no Ø.
  const cases = [
    ['pl-PL', [0xa3, 0xf3, 0x64, 0x9f], [0x9d, 0xa2, 0x64, 0xab]],
    ['ru-RU', [0xcc, 0xee, 0xf1, 0xea, 0xe2, 0xe0], [0x8c, 0xae, 0xe1, 0xaa, 0xa2, 0xa0]],
    ['de-DE', [0xd8, 0x72], [0x9d, 0x72]],
    ['en-US', [0xd8, 0x72], [0x4f, 0x72]],
  ];
  const name = chart2auto.layouts().auto.fields.find((f) => f.name === 'name');
  for (const [tag, ansi, oem] of cases) {
    const file = charts.withBytes(sample, 2, charts.kName, [ansi.length, ...ansi]);
    const autoDat = chart2auto.convert(file, chart2auto.localeOf(tag)).autoDat;
    assert.deepEqual([...autoDat.subarray(484 + name.offset, 484 + name.offset + 1 + oem.length)], [oem.length, ...oem], tag);
  }
});

test('a pair that no Windows system has is refused by every call', () => {
  for (const pair of [{ ansi: 1252, oem: 852 }, { ansi: 1250.5, oem: 852 }, { ansi: 66788, oem: 437 }, {}]) {
    const what = JSON.stringify(pair);
    assert.throws(() => chart2auto.convert(sample, pair), RangeError, what);
    assert.throws(() => chart2auto.check(sample, pair), RangeError, what);
    assert.throws(() => chart2auto.checkText(sample, 'sample.dat', pair), RangeError, what);
    assert.throws(() => chart2auto.dump(sampleAutoDat, { pair }), RangeError, what);
  }
});
