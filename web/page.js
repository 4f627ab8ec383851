// The page: a file in, the verdict first, then AUTO.DAT to save, then the
// records (records_view.js). Everything runs here; the file is read with the
// File API and goes nowhere.
'use strict';

(() => {
  const { kChartSize, kAutoSize, kRecordsRead, count, plural } = Chart2autoFindings;
  const findings = Chart2autoFindings;

  const $ = (id) => document.getElementById(id);
  const ui = {
    drop: $('drop-area'), input: $('chart-file'), fileName: $('file-name'), result: $('result'),
    verdict: $('verdict'), explanation: $('explanation'), console: $('console'),
    consoleReport: $('console-report'), save: $('save-auto-dat'), tableWrap: $('table-wrap'),
    table: $('records'), caption: $('table-caption'), detail: $('detail'),
  };
  Chart2autoRecords.attach(ui);
  const ready = createChart2auto();
  // While the person looks at the drop area: the module's paths run once
  // over made-up charts, so that a real file finds their code compiled.
  // Then, for automation, the mark that a file can be given.
  ready.then((api) => {
    const warmUp = findings.madeUpCharts();
    const run = api.convert(warmUp);
    api.checkText(warmUp);
    api.dump(warmUp.subarray(kChartSize, 2 * kChartSize), { layout: 'charts', format: 'json' });
    api.dump(run.autoDat.subarray(0, kAutoSize), { format: 'json' });
    document.documentElement.dataset.ready = 'true';
  });

  let autoDatToSave = null;


  function reset(name) {
    Chart2autoRecords.clear();
    ui.result.hidden = false;
    ui.fileName.textContent = name;
    for (const node of [ui.console, ui.save]) node.hidden = true;
    ui.verdict.className = '';
    ui.explanation.textContent = '';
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
    const found = file.size === 0 ? 'an empty file' : findings.sniff(bytes);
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
    if (!findings.looksLikeCharts(bytes)) {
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
      Chart2autoRecords.show(api, 'chart', bytes, run.autoDat, null);
      return;
    }
    const stop = findings.readCheck(api.checkText(bytes, file.name));
    verdict(findings.plainStop(stop), 'bad');
    if (wholeRecords < kRecordsRead) {
      ui.explanation.textContent = `This file holds ${plural(wholeRecords, 'whole chart record', 'whole chart records')}; a run reads ${kRecordsRead}: the header record and 31 charts.`;
    }
    ui.consoleReport.textContent = run.report.replace(/\r\n$/, '\n');
    ui.console.hidden = false;
    if (written > 0) offerSave(run.autoDat, `Save AUTO.DAT with the ${plural(written, 'chart', 'charts')} before it (${count(run.autoDat.length)} bytes)`, true);
    Chart2autoRecords.show(api, 'chart', bytes, run.autoDat, stop.chart);
  }

  async function showAutoDat(api, file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const records = Math.floor(bytes.length / kAutoSize);
    verdict('This looks like an AUTO.DAT file: showing it instead.', '');
    ui.explanation.textContent = `${plural(records, 'record', 'records')} of ${kAutoSize} bytes` +
      (bytes.length % kAutoSize ? `, and ${bytes.length % kAutoSize} bytes that make no whole record.` : '.');
    Chart2autoRecords.show(api, 'auto', null, bytes, null);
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
