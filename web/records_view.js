// The records of the file opened: a table filled a few rows a frame, and
// the chosen record's fields and wheels, chart file and AUTO.DAT side by side.
'use strict';

const Chart2autoRecords = (() => {
  const { kChartSize, kAutoSize, calendarDate } = Chart2autoFindings;
  const kSameWithin = 1e-9; // degrees: the six-byte real's rounding, and then some
  const number = (value) => (typeof value === 'number' ? value : NaN);
  let ui = null;
  let shown = null; // what the table shows: { kind, records, stopAt }
  let generation = 0; // counts the files opened, so that a table being filled stops for a newer one

  const columns = ['#', 'Name', 'Date', 'Time', 'Place', 'Chart type', 'House system', 'Julian day as date'];

  // Record n of each file as autodump's JSON, made when first needed: the
  // decimals take a few milliseconds a record, too long to make all at once.
  function recordSource(api, chartFile, autoDat) {
    const charts = [];
    const autos = [];
    const slice = (bytes, size, index) => bytes.subarray(index * size, (index + 1) * size);
    return {
      count: chartFile ? Math.min(31, Math.floor(chartFile.length / kChartSize) - 1) : Math.floor(autoDat.length / kAutoSize),
      chart: (n) => chartFile && (charts[n] ??= JSON.parse(api.dump(slice(chartFile, kChartSize, n), { layout: 'charts', format: 'json' }))),
      auto: (n) => (n <= autoDat.length / kAutoSize ? (autos[n] ??= JSON.parse(api.dump(slice(autoDat, kAutoSize, n - 1), { format: 'json' }))) : null),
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

  // ui: the table, its caption and wrapper, and the detail section.
  function attach(elements) {
    ui = elements;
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
  }

  // Empties the table and the detail, and stops the filling of a table.
  function clear() {
    ++generation;
    ui.detail.replaceChildren();
    ui.table.tBodies[0].replaceChildren();
    ui.tableWrap.hidden = true;
  }

  return { attach, clear, show: showTable };
})();
