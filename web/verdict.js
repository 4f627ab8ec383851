// The words of a verdict: what the converter's run of a file came to, in a
// sentence a person reads first, what to offer for saving, and the notes
// said after it. The run (exit code, AUTO.DAT, report) decides; the check
// (api.check, autodump --check --json as data) only names the chart, the
// field and the value in plain words, and where the two disagree the page
// says no more than the run shows.

// 15,004. Not toLocaleString: its first call loads locale data, which
// costs more than the whole conversion.
export const count = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
export const plural = (n, one, many) => `${count(n)} ${n === 1 ? one : many}`;

// "chartType" -> "chart type", "cusps[2]" -> "cusp 2",
// "pointLongitude[3]" -> "point longitude 3".
export function fieldWords(name) {
  const [, base, index] = /^(\w+?)(?:\[(\d+)\])?$/.exec(name) || [null, name, undefined];
  const words = base.replace(/([a-z])([A-Z0-9])/g, '$1 $2').toLowerCase()
    .replace(/^julian/, 'Julian');
  return index === undefined ? words : `${words.replace(/s$/, '')} ${index}`;
}

// A value of the check as words, and what sort of value it is.
export function valueWords(value) {
  if (typeof value === 'number') return { sort: 'number', text: String(value) };
  const text = String(value);
  if (/^sNaN\b/.test(text)) return { sort: 'signalling', text };
  if (/^NaN\b/.test(text)) return { sort: 'nan', text };
  if (/^-?Infinity$/.test(text)) return { sort: 'infinite', text };
  return { sort: 'other', text };
}

// Why a conversion stopped, as the words after "its FIELD".
/** @param {import('./types').Layouts} layouts */
function problem(stop, layouts) {
  const value = valueWords(stop.value);
  const autoName = String(stop.autoField).replace(/\[\d+\]$/, '');
  const autoField = layouts.auto.fields.find((f) => f.name === autoName);
  if (stop.failureClass === 'ERangeError' && value.sort === 'number' && autoField) {
    return `, ${value.text}, does not fit in the ${autoField.size * 8}-bit field of ${layouts.run.autoFileName}`;
  }
  if (value.sort === 'signalling') return ' is a signalling NaN, on which the converter’s arithmetic stops';
  const cannot = stop.failureClass === 'EOverflow' ? 'which a six-byte real cannot hold'
    : stop.failureClass === 'EInvalidOp' ? 'which the converter cannot reduce to one turn' : null;
  if (cannot && value.sort === 'nan') return ` is not a number (NaN), ${cannot}`;
  if (cannot && value.sort === 'infinite') return ` is ${value.text.startsWith('-') ? 'minus ' : ''}infinite, ${cannot}`;
  if (stop.failureClass === 'EOverflow' && value.sort === 'number') return `, ${value.text}, is too large for a six-byte real`;
  return `, ${value.text}, stops the run (${stop.failureClass}: ${String(stop.failureMessage).replace(/\.$/, '')})`;
}

// The sentence for a run that stopped, from the check's stop.
/** @param {import('./types').Layouts} layouts */
function stoppedSentence(stop, facts, layouts) {
  if (stop.stage === 'reading' && stop.chart === 0) {
    return facts.size === 0 ? 'The file is empty: there is no chart to convert.'
      : `The file ends inside its header record (${plural(facts.size, 'byte', 'bytes')} of ` +
        `${count(layouts.chart.recordSize)}): there is no chart to convert.`;
  }
  if (stop.stage === 'reading') {
    return facts.partialBytes > 0 && facts.wholeRecords === stop.chart
      ? `The file ends ${plural(facts.partialBytes, 'byte', 'bytes')} into chart ${stop.chart}: it cannot be read.`
      : `The file ends before chart ${stop.chart}: it cannot be read.`;
  }
  return `Chart ${stop.chart} cannot be converted: its ` +
    `${fieldWords(stop.chartField || stop.autoField || 'value')}${problem(stop, layouts)}.`;
}

// run: { exitCode, autoDat, report } of api.convert; check: api.check's
// object for the same bytes; facts: sniff.js's fileFacts of the
// file. Returns { sentence, tone ('good' or 'bad'), written, stopAt (the
// chart that stopped the run, or null), save (null, or { label, primary }) }.
/** @param {import('./types').Layouts} layouts */
export function verdict(run, check, facts, layouts) {
  const written = Math.floor(run.autoDat.length / layouts.auto.recordSize);
  const bytes = plural(run.autoDat.length, 'byte', 'bytes');
  const name = layouts.run.autoFileName;
  if (run.exitCode === 0) {
    return { sentence: `All ${plural(written, 'chart', 'charts')} converted.`, tone: 'good', written,
      stopAt: null, save: { label: `Save ${name} (${bytes})`, primary: true } };
  }
  const agrees = check && check.stop && !check.succeeds && check.autoDatRecords === written &&
    check.stop.chart === (check.stop.chart === 0 ? 0 : written + 1);
  const sentence = agrees ? stoppedSentence(check.stop, facts, layouts)
    : `The run stopped after ${plural(written, 'chart', 'charts')}.`;
  const save = written === 0 ? null
    : { label: `Save ${name} with the ${plural(written, 'chart', 'charts')} before it (${bytes})`, primary: false };
  return { sentence, tone: 'bad', written, stopAt: agrees ? check.stop.chart : written + 1, save };
}

// The notes said after the verdict, as sentences. seen: { format (what
// the first bytes say, or null), autoDat ('shown', 'offered' or null),
// longTexts (sniff.js's longTexts) }. What the page finds in a file
// it takes for something else than a chart file comes first; texts longer
// than their fields are said only of a file taken for a chart file.
/** @param {import('./types').Layouts} layouts */
export function notes(outcome, facts, seen, layouts) {
  const said = [];
  const { chartsPerRun, autoFileName } = layouts.run;
  const chartFile = !seen.autoDat && !(seen.format && outcome.tone === 'bad');
  if (!chartFile && seen.format && !seen.autoDat) said.push(`This looks like ${seen.format}, not a chart file.`);
  if (seen.autoDat === 'shown') {
    said.push(`This looks like an ${autoFileName} file (${plural(facts.size / layouts.auto.recordSize, 'record', 'records')} ` +
      `of ${count(layouts.auto.recordSize)} bytes): it is shown as one below.`);
  } else if (seen.autoDat === 'offered') {
    said.push(`This file looks like an ${autoFileName} file.`);
  }
  if (outcome.written === 0 && outcome.tone === 'bad') said.push(`${autoFileName} would be empty: there is nothing to save.`);
  const more = facts.partialBytes > 0 ? ` and ${plural(facts.partialBytes, 'byte', 'bytes')} that make no whole record` : '';
  if (facts.size > 0 && facts.charts < chartsPerRun) {
    said.push(`A run reads the header record and ${chartsPerRun} charts; this file holds ` +
      `${facts.wholeRecords === 0 ? 'no whole record' : plural(facts.wholeRecords, 'whole record', 'whole records')}${more}.`);
  } else if (facts.charts > chartsPerRun) {
    said.push(`This file holds ${plural(facts.charts, 'chart', 'charts')} after its header record${more}; ` +
      `a run converts the first ${chartsPerRun}.`);
  } else if (facts.partialBytes > 0) {
    said.push(`After its ${chartsPerRun} charts the file holds ${plural(facts.partialBytes, 'byte', 'bytes')} more, which a run never reads.`);
  }
  const long = seen.longTexts;
  if (chartFile && long) {
    const fields = long.fields.map((f) => `the ${fieldWords(f.field)} (up to ${f.longest}, in a field of ${f.capacity})`);
    said.push(`In ${long.charts} of the ${plural(long.read, 'chart', 'charts')} a run reads, a text’s length byte says more ` +
      `than its field holds: ${fields.join(', ')}; the converter takes it as it stands, as the console does.`);
  }
  return said;
}
