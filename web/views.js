// What the table and the detail show of the file on screen, one view each:
// the charts a run reads beside the AUTO.DAT it writes; the file as AUTO.DAT
// records; every chart of the file, to choose from. Each view gives the
// table its columns and rows (table.js) and the detail its records; their
// words are messages (words.js), the file's texts shown as they are.

import { calendarDate } from './calendar.js';
import { toggle } from './choice.js';
import { numberOf } from './compare.js';
import { source as recordSource } from './records.js';
import { message } from './words.js';

// The columns both record layouts share.
/** @returns {import('./types').Column[]} */
function recordColumns(label) {
  return [
    { title: message('column.number'), header: true, className: 'number index', value: (r, i) => label(i) },
    { title: message('column.name'), className: 'text', data: true, value: (r) => r.name.text },
    { title: message('column.dateTime'), className: 'text', data: true, value: (r) => `${r.dateText.text} ${r.timeText.text}` },
    { title: message('column.place'), className: 'text', data: true, value: (r) => r.placeText.text },
    { title: message('column.chartType'), className: 'number', value: (r) => String(r.chartType) },
    { title: message('column.houseSystem'), className: 'number', value: (r) => String(r.houseSystem) },
    { title: message('column.julianDate'), className: 'date',
      value: (r) => (calendarDate(numberOf(r.julianDay)) || String(r.julianDay)).replace(/ UT$/, '') },
  ];
}

const count = (i) => message('cell.count', { n: i + 1 });

// The charts a run reads (of the file, or of a chart file of chosen
// charts) and the AUTO.DAT records it wrote. converted: { head (the bytes
// the run read), run (api.convert's), outcome (verdict.js) };
// inFile(i): the chart's number in the file, for a choice.
/**
 * @param {import('./types').Chart2auto} api
 * @param {import('./types').Layouts} layouts
 */
export function runView(api, layouts, converted, inFile) {
  const { headerRecords, chartsPerRun, autoFileName: file } = layouts.run;
  const charts = Math.min(chartsPerRun, Math.max(0, Math.floor(converted.head.length / layouts.chart.recordSize) - headerRecords));
  const chartSource = recordSource(api, layouts, converted.head, 'chart', headerRecords, charts);
  const written = converted.outcome.written;
  const autoSource = recordSource(api, layouts, converted.run.autoDat, 'auto', 0, written);
  const stopAt = converted.outcome.stopAt;
  const state = (i) => (i < written ? message('cell.record', { n: i + 1 }) : message(i + 1 === stopAt ? 'cell.stops' : 'cell.notReached'));
  const columns = recordColumns((i) => String(i + 1));
  if (inFile) columns.splice(1, 0, { title: message('column.inFile'), className: 'number in-file', value: (r, i) => message('cell.inFile', { n: inFile(i) }) });
  columns.push({ title: message('column.auto', { file }), className: 'state', value: (r, i) => state(i) });
  return {
    source: chartSource,
    columns,
    caption: message(inFile ? 'caption.runChoice' : 'caption.run', { n: charts, file }),
    hint: message('hint.run'),
    rowClass: (i) => (i + 1 === stopAt ? 'stopped' : i >= written ? 'not-converted' : ''),
    firstActive: stopAt && stopAt <= charts ? stopAt - 1 : 0,
    load: (i) => Promise.all([chartSource.load(i, i), i < written ? autoSource.load(i, i) : null]),
    detailOf: (i) => {
      const chart = chartSource.get(i);
      const name = chart.name.text;
      return {
        title: inFile ? message('detail.chartInFile', { n: i + 1, inFile: inFile(i), name }) : message('detail.chart', { n: i + 1, name }),
        status: i < written ? null : message(i + 1 === stopAt ? 'detail.stops' : 'detail.notReached', { file }),
        chart,
        auto: i < written ? autoSource.get(i) : null,
      };
    },
  };
}

// The file as AUTO.DAT records, read a window at a time; known: the bytes
// of its start read before (records.js).
/**
 * @param {import('./types').Chart2auto} api
 * @param {import('./types').Layouts} layouts
 */
export function autoView(api, layouts, file, known) {
  const records = Math.floor(file.size / layouts.auto.recordSize);
  const source = recordSource(api, layouts, file, 'auto', 0, records, known);
  return {
    source,
    columns: recordColumns(count),
    caption: message('caption.auto', { n: records, file: layouts.run.autoFileName }),
    hint: message('hint.auto'),
    firstActive: 0,
    load: (i) => source.load(i, i),
    detailOf: (i) => ({ title: message('detail.record', { n: i + 1, name: source.get(i).name.text }), status: null, chart: null, auto: source.get(i) }),
  };
}

// Every chart of the file, to choose from: chosen, a Set of chart numbers;
// onChange(refused): after each choice, refused the chart not taken, or null;
// known: the bytes of the file's start read before (records.js).
/**
 * @param {import('./types').Chart2auto} api
 * @param {import('./types').Layouts} layouts
 */
export function choosingView(api, layouts, file, facts, chosen, onChange, known) {
  const { headerRecords, chartsPerRun } = layouts.run;
  const source = recordSource(api, layouts, file, 'chart', headerRecords, facts.charts, known);
  const columns = recordColumns(count);
  columns.unshift({ title: message('column.chosen'), box: true, className: 'box-cell' });
  return {
    source,
    columns,
    caption: message('caption.choosing', { n: facts.charts }),
    hint: message('hint.choosing'),
    choosing: {
      isChosen: (i) => chosen.has(i + 1),
      toggle: (i) => {
        const was = chosen.has(i + 1);
        onChange(toggle(chosen, i + 1, chartsPerRun) === was ? i + 1 : null);
      },
    },
    firstActive: 0,
    load: (i) => source.load(i, i),
    detailOf: (i) => ({ title: message('detail.chart', { n: i + 1, name: source.get(i).name.text }), status: null, chart: source.get(i), auto: null }),
  };
}
