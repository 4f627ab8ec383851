// The page: a file in, given first to the converter exactly as the console
// would get it (the records a run reads, through File.slice), its verdict
// first, then AUTO.DAT to save, what the page sees in the file, and the
// records. The latest file given wins: whatever an earlier file was still
// doing is dropped, and Save saves the AUTO.DAT of the file named on screen.
// Every run is that of a Windows system of the locale chosen
// (Chart2autoCodePages); choosing another runs the file on screen again.
// Everything runs here; the file goes nowhere.
'use strict';

(() => {
  const words = Chart2autoVerdict;
  const sniff = Chart2autoSniff;
  const choice = Chart2autoChoice;
  const $ = (id) => document.getElementById(id);
  const ui = {
    drop: $('drop-area'), input: $('chart-file'), fileName: $('file-name'), verdict: $('verdict'),
    result: $('result'), console: $('console'), consoleReport: $('console-report'), save: $('save-auto-dat'),
    saveChoice: $('save-choice'), notes: $('notes'), choosing: $('choosing'), choiceMost: $('choice-most'),
    choiceCount: $('choice-count'), convertChoice: $('convert-choice'), stopChoosing: $('stop-choosing'),
    choiceCommand: $('choice-command'), caption: $('table-caption'), scroll: $('table-scroll'),
    sizer: $('table-sizer'), table: $('records'), hint: $('table-hint'), detail: $('detail'), panes: $('panes'),
    codePages: $('code-pages'), convertCommand: $('convert-command'),
  };
  Chart2autoTable.attach({ scroll: ui.scroll, sizer: ui.sizer, table: ui.table, caption: ui.caption });

  let chart2auto = null; // the module's API
  let api = null; // the same, its runs and dumps those of the locale chosen
  let locale = null;
  let layouts = null;
  // The module's API as a Windows system of the locale's pair.
  const asSystemOf = (chosen) => ({
    ...chart2auto,
    convert: (bytes) => chart2auto.convert(bytes, chosen),
    check: (bytes) => chart2auto.check(bytes, chosen),
    dump: (bytes, options) => chart2auto.dump(bytes, { ...options, pair: chosen }),
  });
  // While the person looks at the drop area: the module's paths run once
  // over blank records, a whole run and a short one, so that a real file
  // finds their code compiled. Then, for automation, the mark that a file
  // can be given.
  const ready = createChart2auto().then((loaded) => {
    chart2auto = loaded;
    locale = Chart2autoCodePages.attach(ui.codePages, chart2auto, navigator.languages || [navigator.language], chooseLocale);
    api = asSystemOf(locale);
    layouts = api.layouts();
    const blank = new Uint8Array(sniff.fileFacts(0, layouts).bytesRead);
    for (const bytes of [blank, blank.subarray(0, layouts.chart.recordSize - 1)]) {
      api.convert(bytes);
      api.check(bytes);
    }
    api.dump(blank.subarray(0, layouts.chart.recordSize), { layout: 'charts', format: 'json' });
    api.dump(blank.subarray(0, layouts.auto.recordSize), { format: 'json' });
    document.documentElement.dataset.ready = 'true';
  });

  let opened = 0; // files given so far: work for an earlier one is dropped
  let shown = null; // the file on screen (see showFile)

  function say(sentence, tone) {
    ui.verdict.textContent = sentence;
    ui.verdict.className = tone;
  }

  // The verdict's frame is being made: for automation, how long it took.
  function markVerdict(token, started) {
    requestAnimationFrame(() => {
      if (token === opened) document.documentElement.dataset.verdictMs = (performance.now() - started).toFixed(1);
    });
  }

  function clearResult() {
    shown = null;
    ui.result.hidden = true;
    ui.console.hidden = true;
    ui.save.hidden = true;
    ui.saveChoice.hidden = true;
    ui.choosing.hidden = true;
    ui.notes.replaceChildren();
    ui.detail.replaceChildren();
    Chart2autoTable.clear();
  }

  async function openFile(file, isFolder = false) {
    const token = ++opened;
    const started = performance.now();
    delete document.documentElement.dataset.verdictMs;
    clearResult();
    ui.fileName.textContent = file.name;
    ui.fileName.hidden = false;
    say(`Reading “${file.name}”…`, 'reading');
    let head;
    try {
      await ready;
      if (isFolder) throw new Error('a folder');
      head = await Chart2autoRecords.readBytes(file, 0, sniff.fileFacts(file.size, layouts).bytesRead);
    } catch {
      if (token !== opened) return;
      say(isFolder ? `“${file.name}” is a folder: nothing was converted. Drop or choose the chart file inside it.`
        : `“${file.name}” could not be read: it may be a folder, or it was moved or removed. Nothing was converted.`, 'bad');
      markVerdict(token, started);
      return;
    }
    if (token !== opened) return;
    showFile(token, file, head);
    markVerdict(token, started);
  }

  // What the converter makes of these bytes, and the words for it.
  function converted(bytes, size) {
    const facts = sniff.fileFacts(size, layouts);
    const run = api.convert(bytes);
    return { head: bytes, facts, run, outcome: words.verdict(run, api.check(bytes), facts, layouts) };
  }

  // The file on screen: what the converter makes of it (own), the charts
  // chosen from it, and, while its result is shown, the converted choice.
  function showFile(token, file, head) {
    shown = {
      token, file, name: file.name, facts: sniff.fileFacts(file.size, layouts),
      looksAuto: sniff.looksLikeAutoDat(head, file.size, layouts),
      own: converted(head, file.size), chosen: new Set(), choice: null,
      view: sniff.showAsAutoDat(head, file.size, layouts) ? 'auto' : 'run',
    };
    render();
  }

  // Another system's AUTO.DAT: the file on screen, and its choice, run again.
  function chooseLocale(chosen) {
    locale = chosen;
    api = asSystemOf(chosen);
    if (!shown) return;
    const started = performance.now();
    delete document.documentElement.dataset.verdictMs;
    shown.own = converted(shown.own.head, shown.file.size);
    if (shown.choice) shown.choice.converted = converted(shown.choice.bytes, shown.choice.bytes.length);
    render(Chart2autoTable.active());
    markVerdict(shown.token, started);
  }

  // The converted bytes whose verdict, report and AUTO.DAT are on screen.
  const current = () => (shown.choice ? shown.choice.converted : shown.own);

  function button(label, action, secondary = true) {
    const node = Object.assign(document.createElement('button'), { type: 'button', textContent: label });
    if (secondary) node.className = 'secondary';
    node.addEventListener('click', action);
    return node;
  }

  // Another view of the file; leaving a choice's result shows the file's own.
  function setView(view) {
    shown.view = view;
    shown.choice = null;
    render();
  }

  // The notes after the verdict, with their offers.
  function renderNotes() {
    const { view, looksAuto, choice: chosen } = shown;
    const { head, outcome, facts } = current();
    const seen = { format: sniff.formatOf(head), autoDat: view === 'auto' ? 'shown' : looksAuto && !chosen ? 'offered' : null,
      longTexts: sniff.longTexts(head, layouts) };
    const notes = words.notes(outcome, facts, seen, layouts).map((text) => Object.assign(document.createElement('p'), { textContent: text }));
    const offer = (label, action) => {
      const paragraph = Object.assign(document.createElement('p'), { className: 'offer' });
      paragraph.append(button(label, action));
      notes.push(paragraph);
    };
    if (chosen) {
      notes.unshift(Object.assign(document.createElement('p'), { textContent: `These are the ${words.plural(chosen.numbers.length, 'chart', 'charts')} ` +
        `chosen from “${shown.name}”, in the file’s order, after its header record: charts ${choice.recordList(chosen.numbers)}.` }));
      offer('Change the choice', () => setView('choosing'));
    } else if (view === 'auto') {
      offer('Show it as a chart file', () => setView('run'));
    } else if (view === 'run' && looksAuto) {
      offer(`Show it as ${layouts.run.autoFileName}`, () => setView('auto'));
    } else if (view === 'run' && facts.charts > layouts.run.chartsPerRun) {
      offer('Choose the charts to convert', () => setView('choosing'));
    }
    ui.notes.replaceChildren(...notes);
  }

  function renderChoosing() {
    const most = layouts.run.chartsPerRun;
    ui.choosing.hidden = shown.view !== 'choosing';
    ui.choiceMost.textContent = String(most);
    const n = shown.chosen.size;
    ui.choiceCount.textContent = `${n} of ${most} chosen${n === most ? ': as many as a run takes' : ''}.`;
    ui.convertChoice.disabled = n === 0;
    ui.choiceCommand.textContent = choice.consoleCommand(shown.name, 0, shown.chosen, locale);
  }

  function currentView() {
    const { view, file, choice: chosen } = shown;
    if (view === 'auto') return Chart2autoViews.autoView(api, layouts, file);
    if (view === 'choosing') {
      return Chart2autoViews.choosingView(api, layouts, file, shown.facts, shown.chosen, renderChoosing);
    }
    return Chart2autoViews.runView(api, layouts, current(), chosen ? (i) => chosen.numbers[i] : null);
  }

  // keepRow: the row to keep active, if the table shows it still.
  function render(keepRow = -1) {
    const { run, outcome } = current();
    const inChoice = Boolean(shown.choice);
    ui.fileName.textContent = inChoice ? `${shown.name}: the charts chosen` : shown.name;
    say(outcome.sentence, outcome.tone);
    ui.result.hidden = false;
    ui.console.hidden = run.exitCode === 0;
    ui.consoleReport.textContent = run.report.replace(/\r\n/g, '\n');
    const { save } = outcome;
    ui.save.hidden = !save;
    if (save) Object.assign(ui.save, { textContent: save.label, className: save.primary ? '' : 'secondary' });
    ui.convertCommand.textContent = inChoice ? choice.consoleCommand(shown.name, 0, new Set(shown.choice.numbers), locale)
      : choice.convertCommand(shown.name, locale);
    ui.saveChoice.hidden = !inChoice;
    if (inChoice) ui.saveChoice.textContent = `Save the chart file of the choice (${choice.choiceFileName(shown.name)})`;
    renderNotes();
    renderChoosing();
    showTable(currentView(), keepRow);
  }

  let tables = 0; // tables shown so far: a detail read for an earlier one is dropped
  function showTable(view, keepRow) {
    const mine = ++tables;
    ui.hint.textContent = view.hint;
    ui.panes.hidden = view.source.count === 0;
    Chart2autoTable.show({
      ...view,
      onActive: (i) => view.load(i).then(() => {
        if (tables === mine && Chart2autoTable.active() === i) Chart2autoDetail.show(ui.detail, api, layouts, view.detailOf(i));
      }, () => {}),
    }, keepRow >= 0 && keepRow < view.source.count ? keepRow : view.firstActive);
  }

  async function convertChoice() {
    const state = shown;
    const numbers = choice.inFileOrder(state.chosen);
    const size = layouts.chart.recordSize;
    const { headerRecords } = layouts.run;
    const read = (from, to) => Chart2autoRecords.readBytes(state.file, from * size, to * size);
    let header;
    let charts;
    try {
      [header, ...charts] = await Promise.all([read(0, headerRecords),
        ...numbers.map((n) => read(n - 1 + headerRecords, n + headerRecords))]);
    } catch {
      if (state === shown) say(`“${state.name}” could not be read again: nothing was converted.`, 'bad');
      return;
    }
    if (state !== shown) return;
    const bytes = choice.chartFileOf(header, charts);
    shown.view = 'run';
    shown.choice = { numbers, bytes, converted: converted(bytes, bytes.length) };
    render();
  }

  const { download } = Chart2autoInput;
  ui.save.addEventListener('click', () => shown && download(current().run.autoDat, layouts.run.autoFileName));
  ui.saveChoice.addEventListener('click', () => shown && shown.choice && download(shown.choice.bytes, choice.choiceFileName(shown.name)));
  ui.convertChoice.addEventListener('click', () => shown && convertChoice());
  ui.stopChoosing.addEventListener('click', () => shown && setView('run'));
  Chart2autoInput.attach(ui.drop, ui.input, openFile);
})();
