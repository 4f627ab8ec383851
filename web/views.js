// What the table and the detail show of the file on screen, one view each:
// the charts a run reads beside the AUTO.DAT it writes; the file as AUTO.DAT
// records; every chart of the file, to choose from. Each view gives the
// table its columns and rows (table.js) and the detail its records.

import { calendarDate } from './calendar.js';
import { toggle } from './choice.js';
import { numberOf } from './compare.js';
import { source as recordSource } from './records.js';
import { count, plural } from './verdict.js';

// The columns both record layouts share.
/** @returns {import('./types').Column[]} */
function recordColumns(label) {
  return [
    { title: '#', header: true, className: 'number', value: (r, i) => label(i) },
    { title: 'Name', className: 'text', value: (r) => r.name.text },
    { title: 'Date and time', value: (r) => `${r.dateText.text} ${r.timeText.text}` },
    { title: 'Place', className: 'text', value: (r) => r.placeText.text },
    { title: 'Chart type', className: 'number', value: (r) => String(r.chartType) },
    { title: 'House system', className: 'number', value: (r) => String(r.houseSystem) },
    { title: 'Julian day as a date (UT)',
      value: (r) => (calendarDate(numberOf(r.julianDay)) || String(r.julianDay)).replace(/ UT$/, '') },
  ];
}

// The charts a run reads (of the file, or of a chart file of chosen
// charts) and the AUTO.DAT records it wrote. converted: { head (the bytes
// the run read), run (api.convert's), outcome (verdict.js) };
// inFile(i): the chart's number in the file, for a choice.
/**
 * @param {import('./types').Layouts} layouts
 * @param {import('./types').Chart2auto} api
 */
export function runView(api, layouts, converted, inFile) {
  const { headerRecords, chartsPerRun, autoFileName } = layouts.run;
  const charts = Math.min(chartsPerRun, Math.max(0, Math.floor(converted.head.length / layouts.chart.recordSize) - headerRecords));
  const chartSource = recordSource(api, layouts, converted.head, 'chart', headerRecords, charts);
  const written = converted.outcome.written;
  const autoSource = recordSource(api, layouts, converted.run.autoDat, 'auto', 0, written);
  const stopAt = converted.outcome.stopAt;
  const state = (i) => (i < written ? `record ${i + 1}` : i + 1 === stopAt ? 'stops the run' : 'not reached');
  const columns = recordColumns((i) => String(i + 1));
  if (inFile) columns.splice(1, 0, { title: 'In the file', className: 'number', value: (r, i) => `chart ${inFile(i)}` });
  columns.push({ title: autoFileName, value: (r, i) => state(i) });
  return {
    source: chartSource,
    columns,
    caption: `The ${plural(charts, 'chart', 'charts')} a run reads${inFile ? ' from the chosen charts' : ''}, and their ${autoFileName} records`,
    hint: 'Click a row, or move in the table with the arrow keys, to see its fields and wheels.',
    rowClass: (i) => (i + 1 === stopAt ? 'stopped' : i >= written ? 'not-converted' : ''),
    firstActive: stopAt && stopAt <= charts ? stopAt - 1 : 0,
    load: (i) => Promise.all([chartSource.load(i, i), i < written ? autoSource.load(i, i) : null]),
    detailOf: (i) => {
      const chart = chartSource.get(i);
      return {
        title: `Chart ${i + 1}${inFile ? ` (chart ${inFile(i)} of the file)` : ''}: ${chart.name.text}`,
        status: i < written ? null : i + 1 === stopAt ? `This chart stops the run: ${autoFileName} has no record for it.`
          : `The run stops before this chart: ${autoFileName} has no record for it.`,
        chart,
        auto: i < written ? autoSource.get(i) : null,
      };
    },
  };
}

// The file as AUTO.DAT records, read a window at a time.
/**
 * @param {import('./types').Layouts} layouts
 * @param {import('./types').Chart2auto} api
 */
export function autoView(api, layouts, file) {
  const records = Math.floor(file.size / layouts.auto.recordSize);
  const source = recordSource(api, layouts, file, 'auto', 0, records);
  return {
    source,
    columns: recordColumns((i) => count(i + 1)),
    caption: `The ${plural(records, 'record', 'records')} of the file, as ${layouts.run.autoFileName} records`,
    hint: 'Click a row, or move in the table with the arrow keys, to see its fields and wheel.',
    firstActive: 0,
    load: (i) => source.load(i, i),
    detailOf: (i) => ({ title: `Record ${count(i + 1)}: ${source.get(i).name.text}`, status: null, chart: null, auto: source.get(i) }),
  };
}

// Every chart of the file, to choose from: chosen, a Set of chart numbers.
/**
 * @param {import('./types').Layouts} layouts
 * @param {import('./types').Chart2auto} api
 */
export function choosingView(api, layouts, file, facts, chosen, onChange) {
  const { headerRecords, chartsPerRun } = layouts.run;
  const source = recordSource(api, layouts, file, 'chart', headerRecords, facts.charts);
  const columns = recordColumns((i) => count(i + 1));
  columns.unshift({ title: 'Chosen', box: true, className: 'box-cell' });
  return {
    source,
    columns,
    caption: `The ${plural(facts.charts, 'chart', 'charts')} of the file, to choose from`,
    hint: 'Click a row’s box, or press Space in the table, to choose a chart; the arrow keys move.',
    choosing: {
      isChosen: (i) => chosen.has(i + 1),
      toggle: (i) => {
        toggle(chosen, i + 1, chartsPerRun);
        onChange();
      },
    },
    firstActive: 0,
    load: (i) => source.load(i, i),
    detailOf: (i) => ({ title: `Chart ${count(i + 1)}: ${source.get(i).name.text}`, status: null, chart: source.get(i), auto: null }),
  };
}
