// The page: a file in, given first to the converter exactly as the console
// would get it (the records a run reads, through File.slice), its verdict
// first, then AUTO.DAT to save, what the page sees in the file, and the
// records. The latest file given wins: whatever an earlier file was still
// doing is dropped, and Save saves the AUTO.DAT of the file named on screen.
// Every run is that of a Windows system of the locale chosen
// (code_pages.js); choosing another runs the file on screen again.
// Everything runs here; the file goes nowhere.

import catalogues from 'chart2auto:languages';
import { createChart2auto } from 'chart2auto:module';

import * as choice from './choice.js';
import * as codePages from './code_pages.js';
import * as detail from './detail.js';
import * as input from './input.js';
import * as language from './language.js';
import * as records from './records.js';
import * as sniff from './sniff.js';
import * as table from './table.js';
import * as verdicts from './verdict.js';
import * as views from './views.js';
import { message } from './words.js';

const $ = (id) => document.getElementById(id);
/**
 * The element of that id, which is of that type.
 * @template {HTMLElement} T
 * @param {string} id
 * @param {new () => T} type
 * @returns {T}
 */
function control(id, type) {
  const node = $(id);
  if (!(node instanceof type)) throw new TypeError(`#${id} is not a ${type.name}`);
  return node;
}
const ui = {
  drop: $('drop-area'), input: control('chart-file', HTMLInputElement), fileName: $('file-name'), verdict: $('verdict'),
  result: $('result'), console: $('console'), consoleReport: $('console-report'), save: control('save-auto-dat', HTMLButtonElement),
  saveChoice: control('save-choice', HTMLButtonElement), notes: $('notes'), choosing: $('choosing'), choiceHow: $('choice-how'),
  choiceCount: $('choice-count'), convertChoice: control('convert-choice', HTMLButtonElement), stopChoosing: control('stop-choosing', HTMLButtonElement),
  choiceCommand: $('choice-command'), caption: $('table-caption'), scroll: $('table-scroll'),
  sizer: $('table-sizer'), table: control('records', HTMLTableElement), hint: $('table-hint'), detail: $('detail'), panes: $('panes'),
  codePages: control('code-pages', HTMLSelectElement), convertCommand: $('convert-command'), command: $('command'),
  language: control('language', HTMLSelectElement), footer: $('footer'),
};
table.attach({ scroll: ui.scroll, sizer: ui.sizer, table: ui.table, caption: ui.caption });

const browserLanguages = navigator.languages?.length ? [...navigator.languages] : [navigator.language];
const sameLanguage = (a, b) => a.split('-')[0].toLowerCase() === b.split('-')[0].toLowerCase();
// The languages whose Windows system is made by default once the page's
// language is chosen: that language, in the browser's regions of it.
const pairLanguages = (tag) => [...browserLanguages.filter((t) => sameLanguage(t, tag)), tag];
const spoken = language.attach(ui.language, catalogues, browserLanguages, changeLanguage);
relabel();

let chart2auto = null; // the module's API
let systems = null; // the control of the Windows system (code_pages.js)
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
  systems = codePages.attach(ui.codePages, chart2auto, browserLanguages,
    spoken.remembered ? pairLanguages(spoken.tag) : browserLanguages, chooseLocale);
  locale = systems.locale;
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

let verdict = null; // the verdict on screen: { sentence (a message), tone }

// The verdict, written only when its words change: a live region speaks
// at every change, and the same verdict once is enough.
function say(sentence, tone) {
  verdict = { sentence, tone };
  const words = language.say(sentence);
  if (ui.verdict.textContent !== words) ui.verdict.textContent = words;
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
  table.clear();
}

async function openFile(file, isFolder = false, given = 1) {
  const token = ++opened;
  const started = performance.now();
  delete document.documentElement.dataset.verdictMs;
  clearResult();
  language.show(ui.fileName, file.name);
  ui.fileName.hidden = false;
  say(message('reading', { name: file.name }), 'reading');
  let head;
  try {
    await ready;
    if (isFolder) throw new Error('a folder');
    head = await records.readBytes(file, 0, sniff.fileFacts(file.size, layouts).bytesRead);
  } catch {
    if (token !== opened) return;
    say(message(isFolder ? 'unreadable.folder' : 'unreadable.file', { name: file.name }), 'bad');
    markVerdict(token, started);
    return;
  }
  if (token !== opened) return;
  showFile(token, file, head, given);
  markVerdict(token, started);
}

// What the converter makes of these bytes, and the words for it; chosen:
// for a choice, the chosen charts' numbers in the file.
function converted(bytes, size, chosen = null) {
  const facts = sniff.fileFacts(size, layouts);
  const run = api.convert(bytes);
  return { head: bytes, facts, run, outcome: verdicts.verdict(run, api.check(bytes), facts, layouts, chosen) };
}

// The file on screen: what the converter makes of it (own), the charts
// chosen from it, and, while its result is shown, the converted choice.
function showFile(token, file, head, given) {
  shown = {
    token, file, name: file.name, facts: sniff.fileFacts(file.size, layouts), given,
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
  if (shown.choice) shown.choice.converted = converted(shown.choice.bytes, shown.choice.bytes.length, shown.choice.numbers);
  render(table.active());
  markVerdict(shown.token, started);
}

// The page's own words, in the language chosen.
function relabel() {
  for (const node of document.querySelectorAll('[data-message]:not(optgroup)')) {
    if (!(node instanceof HTMLElement)) continue;
    node.textContent = language.say(message(node.dataset.message));
  }
  ui.footer.textContent = language.say(message('page.footer', { version: ui.footer.dataset.version }));
}

// Another language: the page's words anew, and, unless one was chosen, the
// Windows system of that language.
function changeLanguage(tag) {
  relabel();
  if (!systems) return;
  systems.relabel();
  const followed = systems.follow(pairLanguages(tag));
  if (followed) chooseLocale(followed);
  else if (shown) render(table.active());
  else if (verdict) say(verdict.sentence, verdict.tone);
}

// The file on screen could not be read again, or read otherwise than
// before: it changed since it was given. Nothing of it stays on screen but
// its name, and the offer to choose it again.
function fileChanged(state) {
  if (state !== shown) return;
  clearResult();
  say(message('changed', { name: state.name }), 'bad');
  ui.result.hidden = false;
  ui.command.hidden = true;
  ui.panes.hidden = true;
  const again = button(message('changed.again'), () => ui.input.click(), false);
  ui.notes.replaceChildren(Object.assign(document.createElement('p'), { className: 'offer' }));
  ui.notes.firstElementChild.append(again);
  focusOn(again);
}

// The converted bytes whose verdict, report and AUTO.DAT are on screen.
const current = () => (shown.choice ? shown.choice.converted : shown.own);

function button(label, action, secondary = true) {
  const node = Object.assign(document.createElement('button'), { type: 'button', textContent: language.say(label) });
  if (secondary) node.className = 'secondary';
  node.addEventListener('click', action);
  return node;
}

// The focus on what an action brought: it never falls back to the page.
const focusOn = (node) => node.focus();

// Another view of the file; leaving a choice's result shows the file's own.
// The focus goes to the table the view brings.
function setView(view) {
  shown.view = view;
  shown.choice = null;
  render();
  focusOn(ui.table);
}

// The notes after the verdict, with their offers.
function renderNotes() {
  const { view, looksAuto, choice: chosen } = shown;
  const { head, outcome, facts } = current();
  const seen = { format: sniff.formatOf(head), autoDat: view === 'auto' ? 'shown' : looksAuto && !chosen ? 'offered' : null,
    longTexts: sniff.longTexts(head, layouts) };
  const paragraph = (said) => Object.assign(document.createElement('p'), { textContent: language.say(said) });
  const notes = verdicts.notes(outcome, facts, seen, layouts).map(paragraph);
  const offer = (label, action) => {
    const paragraph = Object.assign(document.createElement('p'), { className: 'offer' });
    paragraph.append(button(label, action));
    notes.push(paragraph);
  };
  if (shown.given > 1) notes.unshift(paragraph(message('note.firstOfMany', { n: shown.given, name: shown.name })));
  if (chosen) {
    notes.unshift(paragraph(message('choice.these', { n: chosen.numbers.length, name: shown.name, list: choice.recordList(chosen.numbers) })));
    offer(message('choice.change'), () => setView('choosing'));
  } else if (view === 'auto') {
    offer(message('offer.asChart'), () => setView('run'));
  } else if (view === 'run' && looksAuto) {
    offer(message('offer.asAuto', { file: layouts.run.autoFileName }), () => setView('auto'));
  } else if (view === 'run' && facts.charts > layouts.run.chartsPerRun) {
    offer(message('choice.title'), () => setView('choosing'));
  }
  ui.notes.replaceChildren(...notes);
}

// refused: the chart just refused, a run's worth being chosen, or null.
function renderChoosing(refused = null) {
  const most = layouts.run.chartsPerRun;
  ui.choosing.hidden = shown.view !== 'choosing';
  ui.choiceHow.textContent = language.say(message('choice.how', { most }));
  const n = shown.chosen.size;
  const count = message(n === most ? 'choice.full' : n > 0 ? 'choice.fewer' : 'choice.count', { n, most, file: layouts.run.autoFileName });
  ui.choiceCount.textContent = language.say(refused ? message('choice.refused', { count, chart: refused, most }) : count);
  ui.convertChoice.disabled = n === 0;
  ui.choiceCommand.textContent = choice.consoleCommand(shown.name, 0, shown.chosen, locale);
}

function currentView() {
  const { view, file, choice: chosen } = shown;
  if (view === 'auto') return views.autoView(api, layouts, file, shown.own.head);
  if (view === 'choosing') {
    return views.choosingView(api, layouts, file, shown.facts, shown.chosen, renderChoosing, shown.own.head);
  }
  return views.runView(api, layouts, current(), chosen ? (i) => chosen.numbers[i] : null);
}

// keepRow: the row to keep active, if the table shows it still.
function render(keepRow = -1) {
  const { run, outcome } = current();
  const inChoice = Boolean(shown.choice);
  language.show(ui.fileName, inChoice ? message('choice.fileName', { name: shown.name }) : shown.name);
  say(outcome.sentence, outcome.tone);
  ui.result.hidden = false;
  ui.command.hidden = false;
  ui.console.hidden = run.exitCode === 0;
  ui.consoleReport.textContent = run.report.replace(/\r\n/g, '\n');
  // While charts are chosen, nothing is offered to save: what is shown is
  // not yet converted.
  const save = shown.view === 'choosing' ? null : outcome.save;
  ui.save.hidden = !save;
  if (save) Object.assign(ui.save, { textContent: language.say(save.label), className: save.primary ? '' : 'secondary' });
  ui.convertCommand.textContent = inChoice ? choice.consoleCommand(shown.name, 0, new Set(shown.choice.numbers), locale)
    : choice.convertCommand(shown.name, locale);
  ui.saveChoice.hidden = !inChoice;
  if (inChoice) ui.saveChoice.textContent = language.say(message('save.choice', { name: choice.choiceFileName(shown.name) }));
  renderNotes();
  renderChoosing();
  showTable(currentView(), keepRow);
}

let tables = 0; // tables shown so far: a detail read for an earlier one is dropped
function showTable(view, keepRow) {
  const mine = ++tables;
  ui.hint.textContent = language.say(view.hint);
  ui.panes.hidden = view.source.count === 0;
  const state = shown;
  table.show({
    ...view,
    onActive: (i) => view.load(i).then(() => {
      if (tables === mine && table.active() === i) detail.show(ui.detail, api, layouts, view.detailOf(i));
    }, () => fileChanged(state)),
    onFailed: () => fileChanged(state),
  }, keepRow >= 0 && keepRow < view.source.count ? keepRow : view.firstActive);
}

async function convertChoice() {
  const state = shown;
  const numbers = choice.inFileOrder(state.chosen);
  const size = layouts.chart.recordSize;
  const { headerRecords } = layouts.run;
  const read = (from, to) => records.readAgain(state.file, from * size, to * size, state.own.head);
  let header;
  let charts;
  try {
    [header, ...charts] = await Promise.all([read(0, headerRecords),
      ...numbers.map((n) => read(n - 1 + headerRecords, n + headerRecords))]);
  } catch {
    fileChanged(state);
    return;
  }
  if (state !== shown) return;
  const bytes = choice.chartFileOf(header, charts);
  shown.view = 'run';
  shown.choice = { numbers, bytes, converted: converted(bytes, bytes.length, numbers) };
  render();
  focusOn(ui.save.hidden ? ui.table : ui.save);
}

ui.save.addEventListener('click', () => shown && input.download(current().run.autoDat, layouts.run.autoFileName));
ui.saveChoice.addEventListener('click', () => shown && shown.choice && input.download(shown.choice.bytes, choice.choiceFileName(shown.name)));
ui.convertChoice.addEventListener('click', () => shown && convertChoice());
ui.stopChoosing.addEventListener('click', () => shown && setView('run'));
input.attach(ui.drop, ui.input, openFile);
