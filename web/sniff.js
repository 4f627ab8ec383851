// What the page can tell by looking at a file, apart from what the converter
// makes of it: how many records of each layout it holds, what its first
// bytes say it is, whether it looks like AUTO.DAT, and which texts of the
// charts a run reads have length bytes larger than their fields. Sizes and
// fields come from the module's layouts (api.layouts()).

import { message } from './words.js';

const field = (layout, name) => layout.fields.find((f) => f.name === name);

// The file's records as a run sees them.
/** @param {import('./types').Layouts} layouts */
export function fileFacts(size, layouts) {
  const recordSize = layouts.chart.recordSize;
  const { headerRecords, chartsPerRun } = layouts.run;
  const wholeRecords = Math.floor(size / recordSize);
  return {
    size,
    wholeRecords,
    partialBytes: size % recordSize,
    charts: Math.max(0, wholeRecords - headerRecords),
    recordsRead: headerRecords + chartsPerRun,
    bytesRead: (headerRecords + chartsPerRun) * recordSize,
  };
}

const signatures = [
  ['%PDF', 'pdf'],
  ['\x89PNG\r\n\x1a\n', 'png'],
  ['\xff\xd8\xff', 'jpeg'],
  ['GIF8', 'gif'],
  ['PK\x03\x04', 'zip'],
  ['\x7fELF', 'program'],
  ['MZ', 'program'],
];

// What the first bytes say the file is, as a message (format.png, "a PNG
// image"; format.text, "a text file"), or null when they say nothing.
export function formatOf(head) {
  for (const [signature, name] of signatures) {
    if (head.length >= signature.length && [...signature].every((c, i) => head[i] === c.charCodeAt(0))) return message(`format.${name}`);
  }
  return isText(head.subarray(0, 4096)) ? message('format.text') : null;
}

// Too few bytes to say a file holds text.
const kLeastText = 16;

// Whether bytes are text: UTF-8 (ASCII too) of no control character but
// tab and line ends; a character cut off by the end of the bytes is let be.
function isText(start) {
  let end = start.length;
  while (end > 0 && start[end - 1] >= 0x80 && start.length - end < 3) --end;
  if (start.length < kLeastText || end === 0) return false;
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(start.subarray(0, end));
  } catch {
    return false;
  }
  return !/[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f]/.test(text);
}

// Whether the file is a whole number of AUTO.DAT records whose first few
// hold date texts as the converter writes them: the field full, every
// character a digit or a dash.
/** @param {import('./types').Layouts} layouts */
export function looksLikeAutoDat(head, size, layouts) {
  const { recordSize } = layouts.auto;
  if (size === 0 || size % recordSize !== 0) return false;
  const date = field(layouts.auto, 'dateText');
  const records = Math.min(8, Math.floor(head.length / recordSize));
  for (let r = 0; r < records; ++r) {
    const at = r * recordSize + date.offset;
    if (head[at] !== date.count) return false;
    const text = String.fromCharCode(...head.subarray(at + 1, at + 1 + date.count));
    if (!/^[-0-9]*$/.test(text)) return false;
  }
  return records > 0;
}

// Whether the file cannot be a chart file at all, so that it is shown as
// AUTO.DAT without being asked: a whole number of AUTO.DAT records and
// not of chart records, too short for a run to read its header and
// charts, and nothing in its first bytes that says it is something else.
/** @param {import('./types').Layouts} layouts */
export function showAsAutoDat(head, size, layouts) {
  const facts = fileFacts(size, layouts);
  return size > 0 && size % layouts.auto.recordSize === 0 && facts.partialBytes !== 0 &&
    size < facts.bytesRead && formatOf(head) === null;
}

// The texts of the charts a run reads whose length byte says more than
// the field holds: null when there are none, else { read (the charts
// looked at), charts (how many of them have such a text), fields: [{
// field, longest, capacity }] }.
/** @param {import('./types').Layouts} layouts */
export function longTexts(head, layouts) {
  const { recordSize, fields } = layouts.chart;
  const { headerRecords, chartsPerRun } = layouts.run;
  const read = Math.max(0, Math.min(chartsPerRun, Math.floor(head.length / recordSize) - headerRecords));
  const texts = fields.filter((f) => f.kind === 'text');
  const found = new Map();
  let charts = 0;
  for (let k = 0; k < read; ++k) {
    let long = false;
    for (const text of texts) {
      const length = head[(headerRecords + k) * recordSize + text.offset];
      if (length <= text.count) continue;
      long = true;
      const seen = found.get(text.name) || { field: text.name, longest: 0, capacity: text.count };
      found.set(text.name, { ...seen, longest: Math.max(seen.longest, length) });
    }
    if (long) ++charts;
  }
  return charts === 0 ? null : { read, charts, fields: [...found.values()] };
}
