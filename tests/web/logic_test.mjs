// The page's own logic apart from drawing, under Node's test runner: the
// calendar, the spreading of markers, what a file looks like, the words of
// a verdict, the comparison of a chart with its AUTO.DAT record, the
// choosing of charts, and the Windows systems offered and the console
// commands shown for them. The layouts and the runs come from the built
// module; the commands are run by the shell with the console programs.
//
//   CHART2AUTO_SITE_DIR, CHART2AUTO_SOURCE_DIR, CHART2AUTO_NATIVE as for module_test.mjs

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import * as charts from './chart_files.mjs';

const { CHART2AUTO_SITE_DIR: site, CHART2AUTO_SOURCE_DIR: source, CHART2AUTO_NATIVE: native } = process.env;
const web = (name) => import(pathToFileURL(join(source, 'web', name)).href);
const { calendarDate } = await web('calendar.js');
const { spreadMarkers } = await web('spread.js');
const sniff = await web('sniff.js');
const words = await web('verdict.js');
const compare = await web('compare.js');
const choice = await web('choice.js');
const codePages = await web('code_pages.js');
const views = await web('views.js');
const { argumentsOf, catalogueFor, fieldMessage, message, speaker } = await web('words.js');
const languageDir = join(source, 'web/languages');
const catalogues = await Promise.all(readdirSync(languageDir).filter((f) => f.endsWith('.js')).sort()
  .map(async (f) => (await web(`languages/${f}`)).default));
const english = catalogues.find((c) => c.tag === 'en');
const en = speaker(english);
// A message in English; null stays null.
const say = (said) => (said === null ? null : en.text(said));

const { createChart2auto } = await import(join(site, 'chart2auto.mjs'));
const api = await createChart2auto();
const layouts = api.layouts();
const sample = new Uint8Array(readFileSync(join(source, 'examples/sample-charts.dat')));
const sampleAutoDat = new Uint8Array(readFileSync(join(source, 'tests/data/sample-auto.dat')));
const kChart = layouts.chart.recordSize;

describe('calendarDate', () => {
  test('agrees with the clock of JavaScript on Gregorian days, to the minute', () => {
    const unixEpoch = 2440587.5;
    for (let seed = 1, i = 0; i < 2000; ++i) {
      seed = (seed * 48271) % 2147483647;
      const jd = 2415020 + (seed / 2147483647) * 73000; // 1900 to 2100
      const minute = new Date(Math.round((jd - unixEpoch) * 1440) * 60000).toISOString();
      assert.equal(calendarDate(jd), `${minute.slice(0, 10)} ${minute.slice(11, 16)} UT`, String(jd));
    }
  });

  test('the Julian calendar before 1582-10-15, years before 0, the minute that ends a day', () => {
    for (const [jd, date] of [
      [2299160.5, '1582-10-15 00:00 UT'], [2299159.5, '1582-10-04 00:00 UT'],
      [2451545, '2000-01-01 12:00 UT'], [0, '-4712-01-01 12:00 UT'], [1721057.5, '0000-01-01 00:00 UT'],
      [2451545.4999996, '2000-01-02 00:00 UT'], [2451544.5000003, '2000-01-01 00:00 UT'],
    ]) assert.equal(calendarDate(jd), date, String(jd));
  });

  test('no date where there is none to give', () => {
    for (const jd of [NaN, Infinity, -Infinity, -1, 1e300, '2451545', null]) assert.equal(calendarDate(jd), null, String(jd));
  });
});

describe('spreadMarkers', () => {
  const apart = (a, b) => Math.min(Math.abs(a - b), 360 - Math.abs(a - b));
  function assertSpread(angles, gap, what) {
    const shown = spreadMarkers(angles, gap);
    const drawn = shown.map((s, i) => [s, i]).filter(([s]) => Number.isFinite(s));
    for (const [a, i] of drawn) {
      assert.ok(a >= 0 && a < 360, `${what}: marker ${i + 1} at ${a}`);
      for (const [b, j] of drawn) if (i < j) assert.ok(apart(a, b) >= Math.min(gap, 360 / drawn.length) - 1e-6, `${what}: markers ${i + 1} and ${j + 1} at ${a} and ${b}`);
    }
    return shown;
  }

  test('markers that do not crowd stay at their angles, NaN stays undrawn', () => {
    assert.deepEqual(spreadMarkers([10, 100, 200, NaN, 300], 14), [10, 100, 200, NaN, 300]);
    assert.deepEqual(spreadMarkers([], 14), []);
  });

  test('equal angles, runs across 0, and a marker pushed past its neighbour are all set apart', () => {
    assert.deepEqual(assertSpread([90, 90, 90], 10, 'three equal').map(Math.round), [80, 90, 100]);
    assert.deepEqual(assertSpread([359, 0, 1], 10, 'across 0').map(Math.round), [350, 0, 10]);
    assertSpread(Array(13).fill(200), 14, 'thirteen equal');
    assertSpread([10, 10, 10, 10, 10, 22, 22, 22, 300, 300, 300, 300, 350], 14, 'a few shared longitudes');
    assertSpread([0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 355], 40, 'a gap too large for thirteen');
  });

  test('seeded random sets of 13 longitudes, many of them equal, never overlap', () => {
    for (let seed = 7, round = 0; round < 500; ++round) {
      const angles = Array.from({ length: 13 }, () => {
        seed = (seed * 48271) % 2147483647;
        return (seed % 8) * 45 + (seed % 3);
      });
      assertSpread(angles, 14, angles.join(' '));
    }
  });
});

describe('sniff', () => {
  const withSize = (bytes, size) => charts.resized(bytes, size);

  test('what the first bytes say', () => {
    const text = (t) => new TextEncoder().encode(t);
    for (const [bytes, found] of [
      [text('%PDF-1.4\n'), 'a PDF document'], [Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10, 0), 'a PNG image'],
      [text('MZ\x90\x00'), 'a program'], [text('\x7fELF\x02'), 'a program'], [text('name,date,place\r\nAnna,1990,Kraków\r\n'), 'a text file'],
      [sample, null], [new Uint8Array(0), null], [text('PNG but not at the start'), 'a text file'],
      [new Uint8Array(100).fill(0xff), null], [text('A'), null], [text('short text'), null],
      [text(`x${'ł'.repeat(2048)}`).subarray(0, 4096), 'a text file'], [text('a text\x00 with a NUL'), null],
    ]) assert.equal(say(sniff.formatOf(bytes)), found, String(found));
  });

  test('a file is shown as AUTO.DAT unasked only when it cannot be a chart file', () => {
    const png = withSize(Uint8Array.of(0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10), 3 * 484);
    for (const [what, bytes, looks, shown] of [
      ['the sample AUTO.DAT', sampleAutoDat, true, true],
      ['the sample chart file', sample, false, false],
      ['the sample and 380 bytes', withSize(sample, sample.length + 380), false, false],
      ['AUTO.DAT and one byte', withSize(sampleAutoDat, sampleAutoDat.length + 1), false, false],
      ['a PNG of three AUTO.DAT sizes', png, false, false],
      ['empty', new Uint8Array(0), false, false],
    ]) {
      assert.equal(sniff.looksLikeAutoDat(bytes, bytes.length, layouts), looks, what);
      assert.equal(sniff.showAsAutoDat(bytes, bytes.length, layouts), shown, what);
    }
    const head = sampleAutoDat;
    const large = 620000 * 484;
    assert.equal(sniff.looksLikeAutoDat(head, large, layouts), true, 'a large AUTO.DAT');
    assert.equal(sniff.showAsAutoDat(head, large, layouts), false, 'a large AUTO.DAT holds a header and 31 charts');
  });

  test('the counts of a file', () => {
    assert.deepEqual(sniff.fileFacts(32 * kChart + 7, layouts),
      { size: 32 * kChart + 7, wholeRecords: 32, partialBytes: 7, charts: 31, recordsRead: 32, bytesRead: 32 * kChart });
    assert.equal(sniff.fileFacts(0, layouts).charts, 0);
    assert.equal(sniff.fileFacts(1000 * kChart, layouts).charts, 999);
  });

  test('long texts are looked for only in the charts a run reads', () => {
    assert.equal(sniff.longTexts(sample, layouts), null);
    let long = charts.withBytes(sample, 2, charts.kPlaceText, [21]);
    for (let k = 1; k <= 31; ++k) long = charts.withBytes(long, k, charts.kName, [200 + (k % 3)]);
    assert.deepEqual(sniff.longTexts(long, layouts), { read: 31, charts: 31, fields: [
      { field: 'name', longest: 202, capacity: 20 }, { field: 'placeText', longest: 21, capacity: 20 }] });
    const late = charts.withBytes(withSize(sample, 50 * kChart), 40, charts.kName, [200]);
    assert.equal(sniff.longTexts(late.subarray(0, 32 * kChart), layouts), null);
    assert.deepEqual(sniff.longTexts(charts.withBytes(withSize(sample, 3 * kChart), 2, charts.kNoteText, [86]), layouts),
      { read: 2, charts: 1, fields: [{ field: 'noteText', longest: 86, capacity: 85 }] });
  });
});

describe('the words of a verdict', () => {
  const verdictOf = (bytes) => {
    const head = bytes.subarray(0, 32 * kChart);
    return words.verdict(api.convert(head), api.check(head), sniff.fileFacts(bytes.length, layouts), layouts);
  };

  test('each sentence names what stopped the run, in plain words, and what to save', () => {
    const cases = [
      ['the sample', sample, 'All 31 charts converted.', 'Save AUTO.DAT (15,004 bytes)'],
      ['chartType 40000', charts.withInt32(sample, 5, charts.kChartType, 40000),
        'Chart 5 cannot be converted: its chart type, 40000, does not fit in the 16-bit field of AUTO.DAT.',
        'Save AUTO.DAT with the 4 charts before it (1,936 bytes)'],
      ['empty', new Uint8Array(0), 'The file is empty: there is no chart to convert.', null],
      ['part of a header', charts.resized(sample, 100), 'The file ends inside its header record (100 bytes of 1,304): there is no chart to convert.', null],
      ['thirty charts and seven bytes', charts.resized(sample, 31 * kChart + 7), 'The file ends 7 bytes into chart 31: it cannot be read.',
        'Save AUTO.DAT with the 30 charts before it (14,520 bytes)'],
      ['ten records', charts.resized(sample, 10 * kChart), 'The file ends before chart 10: it cannot be read.',
        'Save AUTO.DAT with the 9 charts before it (4,356 bytes)'],
      ['a header alone', charts.resized(sample, kChart), 'The file ends before chart 1: it cannot be read.', null],
      ['auxReal2 1e39', charts.withDouble(sample, 9, charts.kAuxReal2, 1e39),
        'Chart 9 cannot be converted: its auxiliary number 2, 1e+39, is too large for a six-byte real.', 'Save AUTO.DAT with the 8 charts before it (3,872 bytes)'],
      ['a signalling NaN', charts.withDoubleBits(sample, 1, charts.kCusps + 8, 0x7ff0000000000001n),
        'Chart 1 cannot be converted: its cusp 2 is a signalling NaN, on which the converter’s arithmetic stops.', null],
      ['a quiet NaN', charts.withDoubleBits(sample, 7, charts.kPointLongitude, 0x7ff8000000000000n),
        'Chart 7 cannot be converted: its point longitude 1 is not a number (NaN), which a six-byte real cannot hold.',
        'Save AUTO.DAT with the 6 charts before it (2,904 bytes)'],
      ['an infinite Julian day', charts.withDouble(sample, 3, charts.kJulianDay, -Infinity),
        'Chart 3 cannot be converted: its Julian day is minus infinite, which a six-byte real cannot hold.',
        'Save AUTO.DAT with the 2 charts before it (968 bytes)'],
      ['house system 4 with an infinite midheaven', charts.withDouble(charts.withInt32(sample, 2, charts.kHouseSystem, 4), 2,
        charts.kPointLongitude + 8 * (layouts.points.midheaven - 1), Infinity),
      'Chart 2 cannot be converted: its point longitude 18 is infinite, which the converter cannot reduce to one turn.',
      'Save AUTO.DAT with the 1 chart before it (484 bytes)'],
    ];
    for (const [what, bytes, sentence, save] of cases) {
      const said = verdictOf(bytes);
      assert.equal(say(said.sentence), sentence, what);
      assert.equal(said.save ? say(said.save.label) : null, save, what);
      assert.equal(said.tone, sentence.startsWith('All') ? 'good' : 'bad', what);
    }
  });

  test('where the check disagrees with the run, the run decides and the words say no more than it shows', () => {
    const failing = charts.withInt32(sample, 5, charts.kChartType, 40000);
    const run = api.convert(failing);
    const facts = sniff.fileFacts(failing.length, layouts);
    for (const check of [api.check(sample), null, { ...api.check(failing), autoDatRecords: 3 }]) {
      const said = words.verdict(run, check, facts, layouts);
      assert.equal(say(said.sentence), 'The run stopped after 4 charts.');
      assert.equal(said.stopAt, 5);
      assert.equal(said.tone, 'bad');
    }
    assert.equal(say(words.verdict(api.convert(sample), api.check(failing), facts, layouts).sentence), 'All 31 charts converted.');
  });

  test('the verdict of a choice names the file’s charts, and a choice of fewer than a run reads ends where it should', () => {
    // A file of 100 charts, each the sample's chart k % 31, chart 77's type too wide.
    const big = new Uint8Array(101 * kChart);
    big.set(sample.subarray(0, kChart));
    for (let k = 1; k <= 100; ++k) big.set(sample.subarray((((k - 1) % 31) + 1) * kChart, (((k - 1) % 31) + 2) * kChart), k * kChart);
    const bad = charts.withInt32(big, 77, charts.kChartType, 40000);
    const choose = (numbers) => choice.chartFileOf(bad.subarray(0, kChart), numbers.map((n) => bad.subarray(n * kChart, (n + 1) * kChart)));
    const verdictOfChoice = (numbers) => {
      const bytes = choose(numbers);
      return words.verdict(api.convert(bytes), api.check(bytes), sniff.fileFacts(bytes.length, layouts), layouts, numbers);
    };
    const sixty = verdictOfChoice(Array.from({ length: 31 }, (_, i) => 60 + i));
    assert.equal(say(sixty.sentence), 'Chart 77 cannot be converted: its chart type, 40000, does not fit in the 16-bit field of AUTO.DAT.');
    assert.equal(sixty.stopAt, 18, 'the row of the choice that stops the run');
    assert.equal(say(sixty.save.label), 'Save AUTO.DAT with the 17 charts before it (8,228 bytes)');
    for (const [numbers, sentence] of [
      [[3, 9, 12], 'All 3 charts chosen converted: a run reads 31, so the converter stops after the last one, where the chosen charts end.'],
      [[40], 'The 1 chart chosen converted: a run reads 31, so the converter stops after it, where the chosen charts end.'],
    ]) {
      const said = verdictOfChoice(numbers);
      assert.deepEqual([say(said.sentence), said.tone, said.stopAt], [sentence, 'good', null], numbers.join(','));
      assert.deepEqual([say(said.save.label), said.save.primary], [`Save AUTO.DAT (${en.number(numbers.length * 484)} bytes)`, true]);
    }
    const withBad = verdictOfChoice([3, 77]);
    assert.deepEqual([say(withBad.sentence), withBad.tone], ['Chart 77 cannot be converted: its chart type, 40000, does not fit in the 16-bit field of AUTO.DAT.', 'bad']);
  });

  test('the table’s caption counts what it shows', () => {
    for (const [charts, caption] of [[1, 'The 1 chart a run reads, and its AUTO.DAT record'], [2, 'The 2 charts a run reads, and their AUTO.DAT records']]) {
      const head = sample.subarray(0, (1 + charts) * kChart);
      const run = api.convert(head);
      const outcome = words.verdict(run, api.check(head), sniff.fileFacts(head.length, layouts), layouts);
      assert.equal(say(views.runView(api, layouts, { head, run, outcome }, null).caption), caption);
    }
  });

  test('the notes after a verdict count what the file holds, and no more', () => {
    const notesOf = (bytes, seen = {}) => {
      const head = bytes.subarray(0, 32 * kChart);
      const facts = sniff.fileFacts(bytes.length, layouts);
      return words.notes(words.verdict(api.convert(head), api.check(head), facts, layouts), facts, seen, layouts).map(say);
    };
    assert.deepEqual(notesOf(sample), []);
    assert.deepEqual(notesOf(charts.resized(sample, 32 * kChart + 7)), ['After its 31 charts the file holds 7 bytes more, which a run never reads.']);
    assert.deepEqual(notesOf(charts.resized(sample, 100 * kChart + 7)),
      ['This file holds 99 charts after its header record and 7 bytes that make no whole record; a run converts the first 31.']);
    assert.deepEqual(notesOf(charts.resized(sample, 10 * kChart)), ['A run reads the header record and 31 charts; this file holds 10 whole records.']);
    assert.deepEqual(notesOf(new Uint8Array(0)), ['AUTO.DAT would be empty: there is nothing to save.']);
    const long = { read: 31, charts: 30, fields: [{ field: 'name', longest: 200, capacity: 20 }, { field: 'placeText', longest: 21, capacity: 20 }] };
    assert.deepEqual(notesOf(sampleAutoDat, { format: null, autoDat: 'shown', longTexts: long }), [
      'This looks like an AUTO.DAT file (31 records of 484 bytes): it is shown as one below.',
      'AUTO.DAT would be empty: there is nothing to save.',
    ]);
    assert.deepEqual(notesOf(sample, { format: message('format.program') }), [], 'a header record that starts like a program converts');
    assert.deepEqual(notesOf(charts.resized(sample, 1500), { format: message('format.png'), longTexts: long }), [
      'This looks like a PNG image, not a chart file.',
      'AUTO.DAT would be empty: there is nothing to save.',
      'A run reads the header record and 31 charts; this file holds 1 whole record and 196 bytes that make no whole record.',
    ]);
    assert.deepEqual(notesOf(sample, { longTexts: long }), ['In 30 of the 31 charts a run reads, a text’s length byte says more than its ' +
      'field holds: the name (up to 200, in a field of 20), the place (up to 21, in a field of 20); the converter takes it as it stands, as the console does.']);
  });

  test('field names and values in words', () => {
    for (const [name, said] of [['chartType', 'chart type'], ['cusps[2]', 'cusp 2'], ['pointValueB[13]', 'point value B 13'],
      ['julianDay', 'Julian day'], ['auxReal3', 'auxiliary number 3'], ['flag6', 'flag 6']]) assert.equal(say(fieldMessage(name)), said, name);
    assert.equal(say(message('unit.bytes', { n: 1234567 })), '1,234,567 bytes');
    assert.equal(say(message('unit.bytes', { n: 1 })), '1 byte');
  });
});

describe('the catalogues of the page’s words', () => {
  // The arguments a message names, in any of its forms.
  const argumentsOfMessage = (text) => [...new Set((typeof text === 'string' ? [text] : Object.values(text)).flatMap(argumentsOf))].sort();

  test('every language has every message, with the same arguments and every plural form of its own', () => {
    assert.ok(catalogues.length >= 8, catalogues.map((c) => c.tag).join(', '));
    for (const catalogue of catalogues) {
      const { tag, messages } = catalogue;
      assert.deepEqual(Object.keys(messages).sort(), Object.keys(english.messages).sort(), `${tag}: the messages`);
      const forms = new Intl.PluralRules(tag).resolvedOptions().pluralCategories;
      for (const [id, text] of Object.entries(messages)) {
        assert.deepEqual(argumentsOfMessage(text), argumentsOfMessage(english.messages[id]), `${tag} ${id}: the arguments`);
        if (typeof english.messages[id] === 'string') {
          assert.equal(typeof text, 'string', `${tag} ${id}: one text`);
        } else {
          assert.equal(typeof text, 'object', `${tag} ${id}: plural forms`);
          assert.deepEqual(Object.keys(text).sort(), [...forms].sort(), `${tag} ${id}: the forms of ${tag}`);
        }
      }
      assert.ok(typeof catalogue.name === 'string' && catalogue.name.length > 0, `${tag}: named in itself`);
    }
    assert.equal(new Set(catalogues.map((c) => c.tag)).size, catalogues.length, 'one catalogue a language');
  });

  test('every field of the module’s layouts has words, and every element of a field that holds many', () => {
    for (const layout of [layouts.chart, layouts.auto]) {
      for (const field of layout.fields.filter((f) => f.kind !== 'unused')) {
        assert.ok(fieldMessage(field.name).id in english.messages, field.name);
        if (field.count > 1 && field.kind !== 'text') assert.ok(fieldMessage(`${field.name}[1]`).id in english.messages, `${field.name}[1]`);
      }
    }
  });

  test('numbers and plurals as each language writes them', () => {
    const bytes = (tag, n) => speaker(catalogues.find((c) => c.tag === tag)).text(message('unit.bytes', { n }));
    assert.deepEqual([1, 2, 5, 22, 1234567].map((n) => bytes('en', n)), ['1 byte', '2 bytes', '5 bytes', '22 bytes', '1,234,567 bytes']);
    // Polish and Russian group digits with a no-break space.
    assert.deepEqual([1, 2, 5, 22, 1234567].map((n) => bytes('pl', n)), ['1 bajt', '2 bajty', '5 bajtów', '22 bajty', '1\u00a0234\u00a0567 bajtów']);
    assert.deepEqual([1, 3, 5, 21, 1234567].map((n) => bytes('ru', n)), ['1 байт', '3 байта', '5 байт', '21 байт', '1\u00a0234\u00a0567 байт']);
    assert.equal(bytes('de', 15004), '15.004 Bytes');
  });

  test('the language of the browser’s languages that has a catalogue, else English', () => {
    for (const [languages, tag] of [[['de-CH', 'en'], 'de'], [['ja', 'pt-BR'], 'pt'], [['ja'], 'en'], [[], 'en'], [['PL'], 'pl']]) {
      assert.equal(catalogueFor(catalogues, languages).tag, tag, languages.join(', '));
    }
  });
});

describe('a chart beside its AUTO.DAT record', () => {
  // The record's line, the last: the first names the pair of code pages.
  const record = (bytes, n, layout) => JSON.parse(api.dump(
    bytes.subarray(n * layouts[layout === 'charts' ? 'chart' : 'auto'].recordSize, (n + 1) * layouts[layout === 'charts' ? 'chart' : 'auto'].recordSize),
    { layout, format: 'json' }).trimEnd().split('\n').pop());
  const normalize = api.normalizeDegrees;

  test('AUTO.DAT holds every cusp and point of every chart of the sample as the converter writes it', () => {
    const autoDat = api.convert(sample).autoDat;
    let oppositeMidheaven = 0;
    for (let n = 1; n <= 31; ++n) {
      const chart = record(sample, n, 'charts');
      assert.deepEqual(compare.differences(chart, record(autoDat, n - 1, 'auto'), layouts, normalize), [], `chart ${n}`);
      if (chart.houseSystem === 4) ++oppositeMidheaven;
    }
    assert.ok(oppositeMidheaven > 0, 'the sample has a chart in house system 4');
  });

  test('a value changed in AUTO.DAT is named; one changed within the six-byte rounding is not', () => {
    const autoDat = api.convert(sample).autoDat;
    const chart = record(sample, 2, 'charts');
    const auto = record(autoDat, 1, 'auto');
    const changed = { ...auto, cusps: [...auto.cusps], longitudes: [...auto.longitudes] };
    changed.cusps[2] += 1e-6;
    changed.longitudes[6] = chart.pointLongitude[6] * (1 + 2 ** -42);
    changed.longitudes[12] = 'NaN 0x7FF8000000000000';
    assert.deepEqual(compare.differences(chart, changed, layouts, normalize), ['cusp 3', 'point 13']);
  });

  test('the wheel draws angles as the converter reduces them, and AUTO.DAT’s cusps 7 to 12 opposite 1 to 6', () => {
    const chart = { cusps: [-30, ...Array(11).fill(0)], pointLongitude: [1.5e38, 1e20, 'NaN 0x7FF8000000000000', 'Infinity', 720, ...Array(25).fill(0)] };
    const wheel = compare.wheelOf(chart, 'chart', layouts, normalize);
    assert.deepEqual(wheel.pointAngles.slice(0, 5), [352, 280, NaN, NaN, 0]);
    assert.equal(wheel.cuspAngles[0], 330);
    const auto = compare.wheelOf({ cusps: [10, 40, 70, 100, 190, 350], longitudes: Array(13).fill(5) }, 'auto', layouts, normalize);
    assert.deepEqual(auto.cuspAngles, [10, 40, 70, 100, 190, 350, 190, 220, 250, 280, 10, 170]);
    assert.equal(auto.heldCusps, 6);
  });

  test('what the conversion does on purpose is said in words', () => {
    assert.deepEqual(compare.conversionNotes({ chartType: 11, houseSystem: 4 }, layouts).map(say), [
      'In house system 4, cusp 4 of AUTO.DAT is the point opposite the midheaven (point 18 + 180°), not the chart’s cusp 4.',
      'Chart type 11: points 1 to 13 of point values B and point values C are set to zero before the conversion; the longitudes are carried as they are.',
    ]);
    assert.deepEqual(compare.conversionNotes({ chartType: 12, houseSystem: 5 }, layouts), []);
  });
});

describe('charts of the person’s choosing', () => {
  test('at most a run’s worth, kept in the file’s order', () => {
    const chosen = new Set();
    for (const n of [40, 2, 33, 7]) assert.equal(choice.toggle(chosen, n, 3), n !== 7, String(n));
    assert.deepEqual(choice.inFileOrder(chosen), [2, 33, 40]);
    assert.equal(choice.toggle(chosen, 33, 3), false);
    assert.equal(choice.toggle(chosen, 7, 3), true);
    assert.deepEqual(choice.inFileOrder(chosen), [2, 7, 40]);
  });

  test('the chart file of a choice, and the console command that makes the same', () => {
    assert.deepEqual(choice.chartFileOf(Uint8Array.of(1, 2), [Uint8Array.of(3), Uint8Array.of(4, 5)]), Uint8Array.of(1, 2, 3, 4, 5));
    assert.equal(choice.recordList([0, 40, 41, 42, 45, 47, 48]), '0,40-42,45,47-48');
    const us = api.localeOf('en-US');
    assert.equal(choice.consoleCommand('big.dat', 0, new Set([42, 40, 41, 45]), us),
      'autodump --charts --records 0,40-42,45 --raw big.dat | LC_ALL=en_US.UTF-8 chart2auto');
    assert.equal(choice.consoleCommand("Anna's and Jo's charts.dat", 0, new Set([3]), api.localeOf('pl')),
      "autodump --charts --records 0,3 --raw 'Anna'\\''s and Jo'\\''s charts.dat' | LC_ALL=pl.UTF-8 chart2auto");
    assert.equal(choice.choiceFileName('big.dat'), 'big-chosen.dat');
    assert.equal(choice.choiceFileName('charts'), 'charts-chosen');
  });
});

describe('the Windows systems offered', () => {
  test('the browser\'s first language that Windows knows chooses, else en-US', () => {
    for (const [languages, name] of [[['pl-PL', 'en'], 'pl-PL'], [['de'], 'de'], [['xx', 'de-AT'], 'de-AT'],
      [['de-US'], 'de'], [['en-GB', 'pl'], 'en-GB'], [['xx'], 'en-US'], [[], 'en-US']]) {
      assert.equal(codePages.fromLanguages(api, languages).name, name, languages.join(', '));
    }
  });

  test('each in its own language with its pair, every locale offered once as one of its pair', () => {
    assert.equal(codePages.ownName('pl-PL'), 'Polski (Polska)');
    assert.equal(codePages.ownName('de-DE'), 'Deutsch (Deutschland)');
    const { locales } = api.codePages();
    const { sorted, shownAs } = codePages.offers(locales);
    const labels = sorted.map((o) => o.label);
    for (const label of ['Polski (Polska): 1250 → 852', 'Deutsch (Deutschland): 1252 → 850', 'English (United States): 1252 → 437',
      'Русский (Россия): 1251 → 866', 'Ελληνικά (Ελλάδα): 1253 → 737']) {
      assert.ok(labels.includes(label), label);
    }
    assert.equal(new Set(labels).size, labels.length, 'no label twice');
    assert.ok(sorted.length < locales.length, 'a language alone gives way to its own country');
    assert.equal(shownAs.get('pl'), 'pl-PL');
    assert.equal(shownAs.get('de'), 'de-DE');
    const offered = new Map(sorted.map((o) => [o.locale.name, o.locale]));
    for (const locale of locales) {
      const shown = offered.get(shownAs.get(locale.name));
      assert.ok(shown, `${locale.name} is offered`);
      assert.deepEqual([shown.ansi, shown.oem], [locale.ansi, locale.oem], `${locale.name} as ${shown.name}`);
    }
  });

  test('the console commands shown run as shown and write what the page writes', () => {
    assert.ok(native, 'CHART2AUTO_NATIVE names the console converter');
    const dir = mkdtempSync(join(tmpdir(), 'chart2auto-command-'));
    const path = `${dirname(native)}:${process.env.PATH}`;
    const everyByte = charts.everyByteInTexts(sample);
    try {
      for (const [tag, fileName] of [['pl-PL', 'charts.dat'], ['de', "Anna's and Jo's charts.dat"], ['sr-Latn-RS', 'c.dat'], ['ru', 'c.dat'], ['xx', 'c.dat']]) {
        const locale = api.localeOf(tag);
        writeFileSync(join(dir, fileName), everyByte);
        const command = choice.convertCommand(fileName, locale);
        const run = spawnSync('sh', ['-c', command], { cwd: dir, env: { PATH: path } });
        assert.equal(run.status, 0, `${command}: ${run.stderr}`);
        assert.ok(readFileSync(join(dir, 'AUTO.DAT')).equals(Buffer.from(api.convert(everyByte, locale).autoDat)), command);
        rmSync(join(dir, 'AUTO.DAT'));
      }
      // Names that look like options, or like standard input, name the file.
      const kChart = layouts.chart.recordSize;
      const choiceOf = [1, 3, 31].map((n) => everyByte.subarray(n * kChart, (n + 1) * kChart));
      for (const fileName of ['-x.dat', '-', '--help', '-r']) {
        const locale = api.localeOf('pl-PL');
        writeFileSync(join(dir, fileName), everyByte);
        for (const [command, bytes] of [[choice.convertCommand(fileName, locale), everyByte],
          [choice.consoleCommand(fileName, 0, new Set([31, 1, 3]), locale), choice.chartFileOf(everyByte.subarray(0, kChart), choiceOf)]]) {
          const run = spawnSync('sh', ['-c', command], { cwd: dir, env: { PATH: path } });
          const written = join(dir, 'AUTO.DAT');
          assert.ok(readFileSync(written).equals(Buffer.from(api.convert(bytes, locale).autoDat)), `${command}: ${run.stderr}`);
          rmSync(written);
        }
        rmSync(join(dir, fileName));
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});
