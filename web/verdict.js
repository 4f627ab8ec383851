// The words of a verdict: what the converter's run of a file came to, in a
// sentence a person reads first, what to offer for saving, and the notes
// said after it. The run (exit code, AUTO.DAT, report) decides; the check
// (api.check, autodump --check --json as data) only names the chart, the
// field and the value in plain words, and where the two disagree the page
// says no more than the run shows. Sentences are messages (words.js).

import { fieldMessage, list, message } from './words.js';

// A value of the check as words, and what sort of value it is.
export function valueWords(value) {
  if (typeof value === 'number') return { sort: 'number', text: String(value) };
  const text = String(value);
  if (/^sNaN\b/.test(text)) return { sort: 'signalling', text };
  if (/^NaN\b/.test(text)) return { sort: 'nan', text };
  if (/^-?Infinity$/.test(text)) return { sort: 'infinite', text };
  return { sort: 'other', text };
}

// Why chart `chart` (its number in the file: inFile) stopped the run, from
// the check's stop.
/** @param {import('./types').Layouts} layouts */
function problem(stop, layouts, inFile) {
  const value = valueWords(stop.value);
  const field = fieldMessage(stop.chartField || stop.autoField || 'value');
  const said = { chart: inFile(stop.chart), field, value: value.text };
  const autoName = String(stop.autoField).replace(/\[\d+\]$/, '');
  const autoField = layouts.auto.fields.find((f) => f.name === autoName);
  if (stop.failureClass === 'ERangeError' && value.sort === 'number' && autoField) {
    return message('stop.tooWide', { ...said, bits: autoField.size * 8, file: layouts.run.autoFileName });
  }
  if (value.sort === 'signalling') return message('stop.signalling', said);
  const cannot = { EOverflow: 'Overflow', EInvalidOp: 'Invalid' }[stop.failureClass];
  if (cannot && value.sort === 'nan') return message(`stop.nan${cannot}`, said);
  if (cannot && value.sort === 'infinite') {
    return message(`stop.${value.text.startsWith('-') ? 'minusInfinite' : 'infinite'}${cannot}`, said);
  }
  if (stop.failureClass === 'EOverflow' && value.sort === 'number') return message('stop.tooLarge', said);
  return message('stop.other', { ...said, failure: stop.failureClass, reason: String(stop.failureMessage).replace(/\.$/, '') });
}

// The sentence for a run that stopped, from the check's stop.
/** @param {import('./types').Layouts} layouts */
function stoppedSentence(stop, facts, layouts, inFile) {
  if (stop.stage === 'reading' && stop.chart === 0) {
    return facts.size === 0 ? message('verdict.empty')
      : message('verdict.inHeader', { n: facts.size, size: layouts.chart.recordSize });
  }
  if (stop.stage === 'reading') {
    return facts.partialBytes > 0 && facts.wholeRecords === stop.chart
      ? message('verdict.endsInto', { n: facts.partialBytes, chart: stop.chart })
      : message('verdict.endsBefore', { chart: stop.chart });
  }
  return problem(stop, layouts, inFile);
}

const bytes = (n) => message('unit.bytes', { n });

// run: { exitCode, autoDat, report } of api.convert; check: api.check's
// object for the same bytes; facts: sniff.js's fileFacts of the file;
// chosen: for the chart file of a choice, the chosen charts' numbers in
// the file they were chosen from, which the sentences name. A choice of
// fewer charts than a run reads ends where they end, as it should.
// Returns { sentence (a message), tone ('good' or 'bad'), written, stopAt
// (the chart that stopped the run, or null), save (null, or { label (a
// message), primary }) }.
/** @param {import('./types').Layouts} layouts */
export function verdict(run, check, facts, layouts, chosen = null) {
  const written = Math.floor(run.autoDat.length / layouts.auto.recordSize);
  const file = layouts.run.autoFileName;
  const size = bytes(run.autoDat.length);
  if (run.exitCode === 0) {
    return { sentence: message('verdict.converted', { n: written }), tone: 'good', written,
      stopAt: null, save: { label: message('save.all', { file, bytes: size }), primary: true } };
  }
  const agrees = check && check.stop && !check.succeeds && check.autoDatRecords === written &&
    check.stop.chart === (check.stop.chart === 0 ? 0 : written + 1);
  if (agrees && chosen && check.stop.stage === 'reading' && written === chosen.length) {
    return { sentence: message('verdict.choiceConverted', { n: written, perRun: layouts.run.chartsPerRun }), tone: 'good', written,
      stopAt: null, save: { label: message('save.all', { file, bytes: size }), primary: true } };
  }
  const inFile = (chart) => (chosen ? chosen[chart - 1] : chart);
  const sentence = agrees ? stoppedSentence(check.stop, facts, layouts, inFile) : message('verdict.stoppedAfter', { n: written });
  const save = written === 0 ? null : { label: message('save.before', { n: written, file, bytes: size }), primary: false };
  return { sentence, tone: 'bad', written, stopAt: agrees ? check.stop.chart : written + 1, save };
}

// What a file holds that makes no run: its whole records, and the bytes after them.
function held(facts) {
  if (facts.wholeRecords === 0) return facts.partialBytes > 0 ? message('held.noneAndBytes', { n: facts.partialBytes }) : message('held.none');
  return facts.partialBytes > 0 ? message('held.recordsAndBytes', { n: facts.wholeRecords, bytes: bytes(facts.partialBytes) })
    : message('held.records', { n: facts.wholeRecords });
}

// The notes said after the verdict, as messages. seen: { format (what
// the first bytes say, a message, or null), autoDat ('shown', 'offered' or
// null), longTexts (sniff.js's longTexts) }. What the page finds in a file
// it takes for something else than a chart file comes first; texts longer
// than their fields are said only of a file taken for a chart file.
/** @param {import('./types').Layouts} layouts */
export function notes(outcome, facts, seen, layouts) {
  const said = [];
  const { chartsPerRun: perRun, autoFileName: file } = layouts.run;
  const chartFile = !seen.autoDat && !(seen.format && outcome.tone === 'bad');
  if (!chartFile && seen.format && !seen.autoDat) said.push(message('note.format', { format: seen.format }));
  if (seen.autoDat === 'shown') {
    said.push(message('note.autoShown', { file, n: facts.size / layouts.auto.recordSize, size: layouts.auto.recordSize }));
  } else if (seen.autoDat === 'offered') {
    said.push(message('note.autoOffered', { file }));
  }
  if (outcome.written === 0 && outcome.tone === 'bad') said.push(message('note.nothingToSave', { file }));
  // Shown as AUTO.DAT, the file is not counted in chart records.
  if (seen.autoDat === 'shown') {
    // Nothing more: its records are counted above.
  } else if (facts.size > 0 && facts.charts < perRun) {
    said.push(message('note.short', { perRun, held: held(facts) }));
  } else if (facts.charts > perRun) {
    said.push(facts.partialBytes > 0 ? message('note.manyAndBytes', { n: facts.charts, bytes: bytes(facts.partialBytes), perRun })
      : message('note.many', { n: facts.charts, perRun }));
  } else if (facts.partialBytes > 0) {
    said.push(message('note.after', { perRun, n: facts.partialBytes }));
  }
  const long = seen.longTexts;
  if (chartFile && long) {
    const fields = long.fields.map((f) => message('note.longText', { field: fieldMessage(f.field), longest: f.longest, capacity: f.capacity }));
    said.push(message('note.longTexts', { charts: long.charts, n: long.read, fields: list(fields) }));
  }
  return said;
}
