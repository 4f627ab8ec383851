// The page: a file in, the verdict first, then AUTO.DAT to save, the records
// as a table, and the selected record's fields and wheels. Everything runs
// here; the file is read with the File API and goes nowhere.
'use strict';

(() => {
  const kChartSize = 1304;
  const kAutoSize = 484;
  const kRecordsRead = 32; // the header record and 31 charts
  const kSameWithin = 1e-9; // degrees: the six-byte real's rounding, and then some

  const $ = (id) => document.getElementById(id);
  const ui = {
    drop: $('drop-area'), input: $('chart-file'), fileName: $('file-name'), result: $('result'),
    verdict: $('verdict'), explanation: $('explanation'), console: $('console'),
    consoleReport: $('console-report'), save: $('save-auto-dat'), tableWrap: $('table-wrap'),
    table: $('records'), caption: $('table-caption'), detail: $('detail'),
  };
  const ready = createChart2auto();
  // While the person looks at the drop area: the module's paths run once
  // over made-up charts, so that a real file finds their code compiled.
  // Then, for automation, the mark that a file can be given.
  ready.then((api) => {
    const warmUp = madeUpCharts();
    const run = api.convert(warmUp);
    api.check(warmUp);
    api.dumpChartsJson(warmUp.subarray(kChartSize, 2 * kChartSize));
    api.dumpAutoJson(run.autoDat.subarray(0, kAutoSize));
    document.documentElement.dataset.ready = 'true';
  });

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
  // 15,004. Not toLocaleString: its first call loads locale data, which
  // costs more than the whole conversion.
  const count = (n) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, ',');
  const plural = (n, one, many) => `${count(n)} ${n === 1 ? one : many}`;
  const number = (value) => (typeof value === 'number' ? value : NaN);
  let shown = null; // what the table shows: { kind, records, stopAt }
  let generation = 0; // counts the files opened, so that a table being filled stops for a newer one
  let autoDatToSave = null;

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

  function reset(name) {
    ++generation;
    ui.result.hidden = false;
    ui.fileName.textContent = name;
    for (const node of [ui.console, ui.save, ui.tableWrap]) node.hidden = true;
    ui.verdict.className = '';
    ui.explanation.textContent = '';
    ui.detail.replaceChildren();
    ui.table.tBodies[0].replaceChildren();
    autoDatToSave = null;
  }

  function verdict(text, tone) {
    ui.verdict.textContent = text;
    ui.verdict.className = tone;
  }

  function offerSave(bytes, label, secondary) {
    autoDatToSave = bytes;
    ui.save.textContent = label;
    ui.save.className = secondary ? 'secondary' : '';
    ui.save.hidden = false;
  }

  async function openFile(file) {
    const started = performance.now();
    reset(file.name);
    const [api, head] = await Promise.all([ready, file.slice(0, kRecordsRead * kChartSize).arrayBuffer()]);
    const bytes = new Uint8Array(head);
    const wholeRecords = Math.floor(file.size / kChartSize);
    const found = file.size === 0 ? 'an empty file' : sniff(bytes);
    if (file.size === 0 || (found && found !== 'a text file') || (found && file.size % kChartSize !== 0)) {
      verdict(file.size === 0 ? 'This file is empty: there are no charts in it.' : `This is ${found}, not a chart file.`, 'bad');
    } else if (/^auto\.dat$/i.test(file.name) || (file.size % kChartSize !== 0 && file.size % kAutoSize === 0)) {
      await showAutoDat(api, file);
    } else if (file.size % kChartSize !== 0 && wholeRecords < kRecordsRead) {
      verdict(`This file is ${count(file.size)} bytes: not a whole number of ${count(kChartSize)}-byte chart records.`, 'bad');
      ui.explanation.textContent = 'A chart file is a run of chart records, 1,304 bytes each. This is not a chart file, or only part of one.';
    } else {
      showChartFile(api, file, bytes, wholeRecords);
    }
    // Shown: the frame that carries the verdict is being made.
    requestAnimationFrame(() => {
      document.documentElement.dataset.verdictMs = (performance.now() - started).toFixed(1);
    });
  }

  function showChartFile(api, file, bytes, wholeRecords) {
    if (!looksLikeCharts(bytes)) {
      verdict(`This file does not look like a chart file: the texts of its ${plural(wholeRecords, 'record', 'records')} are not chart texts.`, 'bad');
      ui.explanation.textContent = 'Their names, dates and times have lengths that no chart record has.';
      return;
    }
    const run = api.convert(bytes);
    const written = run.autoDat.length / kAutoSize;
    if (run.exitCode === 0) {
      verdict(`All ${written} charts converted.`, 'good');
      offerSave(run.autoDat, `Save AUTO.DAT (${count(run.autoDat.length)} bytes)`, false);
      if (file.size > kRecordsRead * kChartSize) {
        ui.explanation.textContent = `The file holds more than ${kRecordsRead} records; as on the console, only the header record and the first 31 charts are read.`;
      }
      showTable(api, 'chart', bytes, run.autoDat, null);
      return;
    }
    const stop = readCheck(api.check(bytes, file.name));
    verdict(plainStop(stop), 'bad');
    if (wholeRecords < kRecordsRead) {
      ui.explanation.textContent = `This file holds ${plural(wholeRecords, 'whole chart record', 'whole chart records')}; a run reads ${kRecordsRead}: the header record and 31 charts.`;
    }
    ui.consoleReport.textContent = run.report.replace(/\r\n$/, '\n');
    ui.console.hidden = false;
    if (written > 0) offerSave(run.autoDat, `Save AUTO.DAT with the ${plural(written, 'chart', 'charts')} before it (${count(run.autoDat.length)} bytes)`, true);
    showTable(api, 'chart', bytes, run.autoDat, stop.chart);
  }

  async function showAutoDat(api, file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const records = Math.floor(bytes.length / kAutoSize);
    verdict('This looks like an AUTO.DAT file: showing it instead.', '');
    ui.explanation.textContent = `${plural(records, 'record', 'records')} of ${kAutoSize} bytes` +
      (bytes.length % kAutoSize ? `, and ${bytes.length % kAutoSize} bytes that make no whole record.` : '.');
    showTable(api, 'auto', null, bytes, null);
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

  const columns = ['#', 'Name', 'Date', 'Time', 'Place', 'Chart type', 'House system', 'Julian day as date'];

  // Record n of each file as autodump's JSON, made when first needed: the
  // decimals take a few milliseconds a record, too long to make all at once.
  function recordSource(api, chartFile, autoDat) {
    const charts = [];
    const autos = [];
    const slice = (bytes, size, index) => bytes.subarray(index * size, (index + 1) * size);
    return {
      count: chartFile ? Math.min(31, Math.floor(chartFile.length / kChartSize) - 1) : Math.floor(autoDat.length / kAutoSize),
      chart: (n) => chartFile && (charts[n] ??= JSON.parse(api.dumpChartsJson(slice(chartFile, kChartSize, n)))),
      auto: (n) => (n <= autoDat.length / kAutoSize ? (autos[n] ??= JSON.parse(api.dumpAutoJson(slice(autoDat, kAutoSize, n - 1)))) : null),
    };
  }

  // The table, a few rows a frame, so that the page stays responsive.
  function showTable(api, kind, chartFile, autoDat, stopAt) {
    const records = recordSource(api, chartFile, autoDat);
    const mine = generation;
    shown = { kind, records, stopAt };
    ui.caption.textContent = kind === 'chart' ? 'The charts of the file, as a run reads them' : 'The records of AUTO.DAT';
    const head = document.createElement('tr');
    for (const name of columns) head.append(Object.assign(document.createElement('th'), { textContent: name, scope: 'col' }));
    ui.table.tHead.replaceChildren(head);
    const body = ui.table.tBodies[0];
    body.replaceChildren();
    ui.tableWrap.hidden = false;
    const first = stopAt ? Math.min(stopAt, records.count) : 1;
    let n = 1;
    const addRows = () => {
      if (mine !== generation) return;
      for (const until = performance.now() + 8; n <= records.count && performance.now() < until; ++n) {
        body.append(tableRow(kind === 'chart' ? records.chart(n) : records.auto(n), n, stopAt));
        if (n === first) select(first, false);
      }
      if (n <= records.count) setTimeout(addRows);
      else ui.table.dataset.complete = 'true';
    };
    delete ui.table.dataset.complete;
    requestAnimationFrame(() => setTimeout(addRows)); // after the verdict's frame
  }

  function tableRow(record, n, stopAt) {
    const row = document.createElement('tr');
    row.tabIndex = -1;
    row.dataset.n = n;
    row.setAttribute('aria-selected', 'false');
    if (stopAt === n) row.className = 'stopped';
    else if (stopAt && n > stopAt) row.className = 'not-converted';
    const jd = number(record.julianDay);
    const cells = [String(n) + (stopAt === n ? ' (stops the run)' : ''), record.name.text, record.dateText.text,
      record.timeText.text, record.placeText.text, record.chartType, record.houseSystem, calendarDate(jd)];
    cells.forEach((value, i) => {
      const cell = document.createElement('td');
      cell.textContent = String(value);
      if (i === 0 || i === 5 || i === 6) cell.className = 'number';
      row.append(cell);
    });
    return row;
  }

  function select(n, focus) {
    const body = ui.table.tBodies[0];
    for (const row of body.rows) {
      const chosen = Number(row.dataset.n) === n;
      row.setAttribute('aria-selected', String(chosen));
      row.tabIndex = chosen ? 0 : -1;
      if (chosen && focus) row.focus();
    }
    showDetail(n);
  }

  ui.table.addEventListener('click', (event) => {
    const row = event.target.closest('tbody tr');
    if (row) select(Number(row.dataset.n), true);
  });
  ui.table.addEventListener('keydown', (event) => {
    const row = event.target.closest('tbody tr');
    if (!row) return;
    const last = ui.table.tBodies[0].rows.length;
    const steps = { ArrowDown: 1, ArrowUp: -1, Home: -last, End: last };
    if (!(event.key in steps)) return;
    event.preventDefault();
    select(Math.max(1, Math.min(last, Number(row.dataset.n) + steps[event.key])), true);
  });

  // The wheel's data: 12 cusps and points 1..13 of either record.
  function chartWheel(chart) {
    return { cusps: chart.cusps.map(number), points: chart.pointLongitude.slice(0, 13).map(number) };
  }
  function autoWheel(auto) {
    const six = auto.cusps.map(number);
    return { cusps: [...six, ...six.map((c) => c + 180)], points: auto.longitudes.map(number) };
  }

  // Cusps and points that moved by more than the six-byte rounding.
  function differences(chart, auto, chartType) {
    const moved = new Set();
    const apart = (a, b) => {
      const gap = Chart2autoWheel.normalized(a - b);
      return Math.min(gap, 360 - gap) > kSameWithin || Number.isNaN(gap);
    };
    chart.cusps.forEach((c, i) => apart(c, auto.cusps[i]) && moved.add(`cusp ${i + 1}`));
    if (chartType !== 11) chart.points.forEach((p, i) => apart(p, auto.points[i]) && moved.add(`point ${i + 1}`));
    return moved;
  }

  function figure(kind, wheel, moved, caption) {
    const fig = document.createElement('figure');
    fig.append(Chart2autoWheel.draw(kind, wheel.cusps, wheel.points, moved, caption));
    fig.append(Object.assign(document.createElement('figcaption'), { textContent: caption }));
    const list = document.createElement('details');
    list.append(Object.assign(document.createElement('summary'), { textContent: 'As a list' }), Chart2autoWheel.describe(wheel.cusps, wheel.points));
    fig.append(list);
    return fig;
  }

  function showDetail(n) {
    const chart = shown.kind === 'chart' ? shown.records.chart(n) : null;
    const auto = shown.records.auto(n);
    const parts = [Object.assign(document.createElement('h2'), { textContent: `Chart ${n}: ${(chart || auto).name.text}` })];
    const wheels = document.createElement('div');
    wheels.className = 'wheels';
    const chartData = chart && chartWheel(chart);
    const autoData = auto && autoWheel(auto);
    const moved = chartData && autoData ? differences(chartData, autoData, chart.chartType) : new Set();
    if (chartData) wheels.append(figure('chart', chartData, moved, 'Chart file'));
    if (autoData) wheels.append(figure('auto', autoData, moved, 'AUTO.DAT'));
    parts.push(wheels);
    if (chartData && autoData) {
      const note = moved.size === 0 ? 'AUTO.DAT keeps every cusp and point within the six-byte rounding.'
        : `Changed beyond the six-byte rounding: ${[...moved].join(', ')}.`;
      parts.push(Object.assign(document.createElement('p'), { textContent: chart.chartType === 11 ? `${note} Chart type 11 carries no points into AUTO.DAT.` : note }));
    } else if (chart && shown.stopAt === n) {
      parts.push(Object.assign(document.createElement('p'), { textContent: 'This chart stops the run: AUTO.DAT has no record for it.' }));
    }
    if (chart) parts.push(fieldList('The chart record', chart));
    if (auto) parts.push(fieldList('The AUTO.DAT record', auto));
    ui.detail.replaceChildren(...parts);
  }

  function fieldValue(value) {
    if (Array.isArray(value)) return value.join(', ');
    if (value && typeof value === 'object') {
      const holder = document.createElement('span');
      holder.append(`“${value.text}” (length ${value.length}) `);
      const raw = document.createElement('details');
      raw.append(Object.assign(document.createElement('summary'), { textContent: 'bytes' }), Object.assign(document.createElement('span'), { className: 'raw', textContent: value.hex }));
      holder.append(raw);
      return holder;
    }
    return String(value);
  }

  function fieldList(title, record) {
    const section = document.createElement('section');
    section.append(Object.assign(document.createElement('h3'), { textContent: title }));
    const list = document.createElement('dl');
    list.className = 'fields';
    for (const [name, value] of Object.entries(record)) {
      if (name === 'record' || name === 'role') continue;
      const term = Object.assign(document.createElement('dt'), { textContent: name });
      const definition = document.createElement('dd');
      definition.append(fieldValue(value));
      if (name === 'julianDay') definition.append(` (${calendarDate(number(value))})`);
      list.append(term, definition);
    }
    section.append(list);
    return section;
  }

  ui.save.addEventListener('click', () => {
    if (!autoDatToSave) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([autoDatToSave], { type: 'application/octet-stream' }));
    link.download = 'AUTO.DAT';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  ui.drop.addEventListener('click', () => ui.input.click());
  ui.drop.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    ui.input.click();
  });
  ui.input.addEventListener('change', () => {
    if (ui.input.files.length > 0) openFile(ui.input.files[0]);
    ui.input.value = ''; // choosing the same file again opens it again
  });
  // A file dropped anywhere on the page.
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    ui.drop.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => ui.drop.classList.remove('dragging'));
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    ui.drop.classList.remove('dragging');
    const file = event.dataTransfer.files[0];
    if (file) openFile(file);
  });
})();
