// What the page finds in a file before and after the module has run over
// it: what kind of file it is, the check's findings in plain words, dates
// and counts for people, and made-up charts that warm the module up.
'use strict';

const Chart2autoFindings = (() => {
  const kChartSize = 1304;
  const kAutoSize = 484;
  const kRecordsRead = 32; // the header record and 31 charts

  // 15,004. Not toLocaleString: its first call loads locale data, which
  // costs more than the whole conversion.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
  const plural = (n, one, many) => `${count(n)} ${n === 1 ? one : many}`;

  // What the first bytes say about a file that is not a chart file, if anything.
  function sniff(bytes) {
    const starts = (...sig) => sig.every((byte, i) => bytes[i] === byte);
    if (starts(0x25, 0x50, 0x44, 0x46)) return 'a PDF document';
    if (starts(0x89, 0x50, 0x4e, 0x47)) return 'a PNG picture';
    if (starts(0xff, 0xd8, 0xff)) return 'a JPEG picture';
    if (starts(0x47, 0x49, 0x46, 0x38)) return 'a GIF picture';
    if (starts(0x50, 0x4b, 0x03, 0x04)) return 'a ZIP archive (or a document made of one)';
    if (starts(0x7f, 0x45, 0x4c, 0x46) || starts(0x4d, 0x5a)) return 'a program';
    const head = bytes.subarray(0, 4096);
    const isText = head.length > 0 && head.every((b) => b === 9 || b === 10 || b === 13 || (b >= 32 && b !== 127));
    return isText ? 'a text file' : null;
  }

  // Chart records keep their texts' length bytes within the fields: names
  // of at most 20 bytes (offset 0x000), dates of 9 (0x015), times of 6 (0x01F).
  function looksLikeCharts(bytes) {
    let read = 0;
    let sound = 0;
    for (let at = kChartSize; at + kChartSize <= bytes.length; at += kChartSize, ++read) {
      if (bytes[at] <= 20 && bytes[at + 0x15] <= 9 && bytes[at + 0x1f] <= 6) ++sound;
    }
    return read === 0 || sound * 2 >= read;
  }

  // The check's findings, line by line ("  step:    ..." and so on).
  function readCheck(text) {
    const found = {};
    for (const line of text.split('\n')) {
      const field = /^ {2}(\w+): +(.*)$/.exec(line);
      if (field) found[field[1]] = field[2];
      const chart = /: chart (\d+) would stop the run/.exec(line);
      if (chart) found.chart = Number(chart[1]);
      if (/the header record is not whole/.test(line)) found.chart = 0;
    }
    return found;
  }

  // The stop in plain words.
  function plainStop(found) {
    if (found.chart === 0) return 'The file ends inside its header record: no chart can be converted.';
    if (/^reading/.test(found.step)) return `Chart ${found.chart} cannot be read: ${found.step.replace(/^reading chart \d+: /, '')}.`;
    const field = (found.field || '').replace(/^.*from the chart's /, '');
    const value = found.value || '';
    const failure = found.failure || '';
    const start = `Chart ${found.chart} cannot be converted: its ${field}`;
    if (failure.startsWith('ERangeError')) return `${start} ${value} does not fit in 16 bits.`;
    if (failure.startsWith('EOverflow')) return `${start} ${value} is too large for a six-byte real.`;
    if (failure.startsWith('EInvalidOp')) return `${start} is not a number (${value}).`;
    return `${start} ${value} stops the run (${failure}).`;
  }

  // Julian day to a calendar date and time (UT): Gregorian from 1582-10-15,
  // Julian before.
  function calendarDate(jd) {
    if (!Number.isFinite(jd) || jd < 0 || jd > 1e7) return '—';
    const z = Math.floor(jd + 0.5);
    const minutes = Math.min(Math.round((jd + 0.5 - z) * 1440), 1439);
    const alpha = Math.floor((z - 1867216.25) / 36524.25);
    const a = z >= 2299161 ? z + 1 + alpha - Math.floor(alpha / 4) : z;
    const b = a + 1524;
    const c = Math.floor((b - 122.1) / 365.25);
    const d = Math.floor(365.25 * c);
    const e = Math.floor((b - d) / 30.6001);
    const day = b - d - Math.floor(30.6001 * e);
    const month = e < 14 ? e - 1 : e - 13;
    const year = month > 2 ? c - 4716 : c - 4715;
    const two = (n) => String(n).padStart(2, '0');
    return `${year}-${two(month)}-${two(day)} ${two(Math.floor(minutes / 60))}:${two(minutes % 60)} UT`;
  }

  // A header and 31 charts with texts, angles, every chart type and house
  // system, the last one with a chart type too large, so that the run fails.
  function madeUpCharts() {
    const bytes = new Uint8Array(kRecordsRead * kChartSize);
    const view = new DataView(bytes.buffer);
    const text = (at, value) => bytes.set([value.length, ...Array.from(value, (c) => c.charCodeAt(0))], at);
    for (let k = 1; k < kRecordsRead; ++k) {
      const at = k * kChartSize;
      text(at, `Chart ${k}`);
      text(at + 0x15, `${k}/5/1990`);
      text(at + 0x1f, '12:30');
      text(at + 0x3d, 'Place é');
      text(at + 0x52, 'Note');
      for (let i = 0; i < 102; ++i) view.setFloat64(at + 0xa8 + 8 * i, (i * 37.5 + k) % 400 - 20, true);
      view.setFloat64(at + 0x440, 2447000.5 + k, true);
      view.setInt32(at + 0x488, k === 31 ? 40000 : k % 16, true);
      view.setInt32(at + 0x490, k % 14, true);
      bytes.fill(k % 2, at + 0x498, at + 0x49e);
    }
    return bytes;
  }

  return {
    kChartSize, kAutoSize, kRecordsRead, count, plural, sniff, looksLikeCharts, readCheck, plainStop,
    calendarDate, madeUpCharts,
  };
})();
