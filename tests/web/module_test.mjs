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
const golden = (name) => readFileSync(join(source, 'tests/dump/golden', name), 'utf8');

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
  assert.equal(chart2auto.dump(sampleAutoDat), golden('sample-auto.txt'));
  assert.equal(chart2auto.dump(sampleAutoDat, { format: 'json' }), golden('sample-auto.jsonl'));
  assert.equal(chart2auto.dump(sampleAutoDat, { layout: 'auto', format: 'csv' }), golden('sample-auto.csv'));
  assert.equal(chart2auto.dump(sample, { layout: 'charts' }), golden('sample-charts.txt'));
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

// The console converter's run of file in a folder of its own.
function runNative(file) {
  const dir = mkdtempSync(join(tmpdir(), 'chart2auto-'));
  try {
    writeFileSync(join(dir, 'charts.dat'), file);
    const run = spawnSync(native, ['charts.dat'], { cwd: dir });
    return { exitCode: run.status, report: run.stdout.toString('latin1'), autoDat: readFileSync(join(dir, 'AUTO.DAT')) };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The report with its module name and address, which differ by design, left out.
const withoutPlace = (report) => report.replace(/ in module \S+ at [0-9A-F]{8}\./, ' in module … at ….');

// What the console's autodump --check --json prints for file.
function nativeCheck(file) {
  const run = spawnSync(nativeAutodump, ['--check', '--json', '-'], { input: file });
  assert.equal(run.stderr.toString(), '');
  return run.stdout.toString('utf8');
}

test("check() is the console's autodump --check --json, parsed", () => {
  assert.ok(nativeAutodump, 'CHART2AUTO_NATIVE_AUTODUMP names the console autodump');
  for (const [what, file] of charts.adversarialFiles(sample)) {
    const printed = nativeCheck(file);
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
