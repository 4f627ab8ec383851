// The table of records as a grid that holds only the rows in view: a sizer
// as tall as every row would be, the table kept at the top of the scrolled
// box, and its rows made anew from the records at hand as the box scrolls,
// so that 31 rows and 600,000 cost the same. The grid keeps the focus
// itself and names its active row (aria-activedescendant); arrow keys,
// Page Up and Down, Home and End move it. When charts are being chosen the
// grid selects many rows (aria-selected: chosen) and Space chooses.

import { say, show as showText } from './language.js';
import { message } from './words.js';

const kTallest = 4000000; // pixels of sizer; taller tables scroll in proportion
let ui = null;
let view = null; // { source, columns, rowClass, choosing, onActive, onFailed, failed }
let activeRow = -1;
let rowHeight = 0;
let generation = 0;
let scheduled = false;

// The rows in view and the scroll position that shows them.
function geometry() {
  const head = ui.table.tHead.getBoundingClientRect().height;
  const height = rowHeight || 2.25 * parseFloat(getComputedStyle(ui.table).fontSize);
  const visible = Math.max(1, Math.floor((ui.scroll.clientHeight - head) / height));
  const sizer = Math.min(Math.ceil(view.source.count * height + head), kTallest);
  const maxFirst = Math.max(0, view.source.count - visible);
  const maxScroll = Math.max(0, sizer - ui.scroll.clientHeight);
  return { height, visible, sizer, maxFirst, maxScroll };
}

// The first row shown where the table put it itself, and the scroll
// position that the box took for it: with more rows than pixels, a row has
// no position of its own, and the one asked for is kept while the box
// stays there.
let placed = null; // { first, top }

function firstRow(g) {
  if (placed && Math.abs(ui.scroll.scrollTop - placed.top) < 1 && placed.first <= g.maxFirst) return placed.first;
  placed = null;
  return g.maxScroll > 0 ? Math.min(g.maxFirst, Math.round((ui.scroll.scrollTop / g.maxScroll) * g.maxFirst)) : 0;
}

function scrollToRow(first, g) {
  ui.scroll.scrollTop = g.maxFirst > 0 ? (first / g.maxFirst) * g.maxScroll : 0;
  placed = { first, top: ui.scroll.scrollTop };
}

function cell(column, record, i) {
  const node = document.createElement(column.header ? 'th' : 'td');
  if (column.header) node.scope = 'row';
  if (column.className) node.className = column.className;
  if (column.box) {
    node.append(Object.assign(document.createElement('span'), { className: 'box' }));
    node.lastElementChild.setAttribute('aria-hidden', 'true');
  } else {
    showText(node, record || column.header ? column.value(record, i) : message(view.failed ? 'cell.unreadable' : 'cell.loading'));
    // A text may be cut short to fit its column: in full, it is the title.
    if (record && /\b(text|state|date)\b/.test(column.className || '')) node.title = node.textContent;
  }
  return node;
}

function rowElement(i, record) {
  const row = document.createElement('tr');
  row.id = `row-${i}`;
  row.dataset.index = i;
  row.setAttribute('aria-rowindex', String(i + 2));
  row.setAttribute('aria-selected', String(view.choosing ? view.choosing.isChosen(i) : i === activeRow));
  row.className = [view.rowClass ? view.rowClass(i) : '', i === activeRow ? 'active' : ''].join(' ').trim();
  if (!record) row.setAttribute('aria-busy', 'true');
  for (const column of view.columns) row.append(cell(column, record, i));
  return row;
}

function render() {
  scheduled = false;
  if (!view) return;
  const g = geometry();
  ui.sizer.style.height = `${g.sizer}px`;
  const first = firstRow(g);
  const last = Math.min(view.source.count, first + g.visible) - 1;
  const rows = [];
  let missing = false;
  for (let i = first; i <= last; ++i) {
    const record = view.source.get(i);
    missing ||= !record;
    rows.push(rowElement(i, record));
  }
  ui.table.tBodies[0].replaceChildren(...rows);
  const shown = activeRow >= first && activeRow <= last;
  if (shown) ui.table.setAttribute('aria-activedescendant', `row-${activeRow}`);
  else ui.table.removeAttribute('aria-activedescendant');
  Object.assign(ui.table.dataset, { first, last, filled: String(!missing || view.failed) });
  if (missing && !view.failed) fill(first, last);
  else measure(rows[0]);
}

function fill(first, last) {
  const mine = generation;
  view.source.load(first, last).then(() => mine === generation && schedule(), () => {
    if (mine !== generation) return;
    view.failed = true;
    schedule();
    view.onFailed?.();
  });
}

// The rows' real height, once there is a row with data; and the box's
// height to whole rows, as many as fit in the lesser of 34rem and 72% of
// the window (at least 3), so that no part of a row is left blank.
function measure(row) {
  const height = row ? row.getBoundingClientRect().height : 0;
  if (height > 0 && Math.abs(height - rowHeight) > 0.5) {
    rowHeight = height;
    schedule();
  }
  if (!rowHeight) return;
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
  const head = ui.table.tHead.getBoundingClientRect().height;
  const chrome = ui.scroll.offsetHeight - ui.scroll.clientHeight;
  const rows = Math.max(3, Math.floor((Math.min(34 * rem, 0.72 * window.innerHeight) - head - chrome) / rowHeight));
  const fitted = view.source.count > rows ? `${Math.ceil(head + rows * rowHeight + chrome)}px` : 'none';
  if (ui.scroll.style.maxHeight !== fitted) {
    ui.scroll.style.maxHeight = fitted;
    schedule();
  }
}

function schedule() {
  if (scheduled) return;
  scheduled = true;
  requestAnimationFrame(render);
}

// Makes row i the active one, scrolled into the table's view (reveal) and
// into the window's (intoWindow); the detail follows it.
export function setActive(i, reveal = true, intoWindow = false) {
  if (!view || view.source.count === 0) return;
  activeRow = Math.max(0, Math.min(view.source.count - 1, i));
  if (reveal) {
    const g = geometry();
    const first = firstRow(g);
    if (activeRow < first) scrollToRow(activeRow, g);
    else if (activeRow >= first + g.visible) scrollToRow(activeRow - g.visible + 1, g);
  }
  render();
  if (intoWindow) document.getElementById(`row-${activeRow}`)?.scrollIntoView({ block: 'nearest' });
  view.onActive(activeRow);
}

function toggle(i) {
  if (!view.choosing) return;
  view.choosing.toggle(i);
  render();
}

function onKey(event) {
  if (!view) return;
  const page = geometry().visible;
  const steps = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page, Home: -Infinity, End: Infinity };
  if (event.key in steps) {
    event.preventDefault();
    setActive(activeRow < 0 ? 0 : activeRow + steps[event.key], true, true);
  } else if (event.key === ' ' && view.choosing && activeRow >= 0) {
    event.preventDefault();
    toggle(activeRow);
  }
}

function onClick(event) {
  const row = event.target.closest('tbody tr');
  if (!view || !row) return;
  const i = Number(row.dataset.index);
  if (view.choosing && event.target.closest('.box-cell')) toggle(i);
  if (i !== activeRow) setActive(i, false);
  ui.table.focus({ preventScroll: true });
}

// elements: scroll (the scrolled box), sizer, table, caption.
export const active = () => activeRow;

export function attach(elements) {
  ui = elements;
  ui.scroll.addEventListener('scroll', schedule, { passive: true });
  ui.table.addEventListener('keydown', onKey);
  ui.table.addEventListener('click', onClick);
  new ResizeObserver(schedule).observe(ui.scroll);
  window.addEventListener('resize', schedule);
}

// Shows a new table: columns [{ title, value(record, i), header, box,
// className }], the source, its caption, and the row to make active.
export function show(next, first = 0) {
  ++generation;
  view = { ...next, failed: false };
  activeRow = -1;
  ui.caption.textContent = say(next.caption);
  ui.table.setAttribute('aria-rowcount', String(view.source.count + 1));
  ui.table.setAttribute('aria-multiselectable', String(Boolean(next.choosing)));
  const head = document.createElement('tr');
  head.setAttribute('aria-rowindex', '1');
  for (const column of next.columns) {
    head.append(Object.assign(document.createElement('th'), { scope: 'col', textContent: say(column.title), className: column.className || '' }));
  }
  ui.table.tHead.replaceChildren(head);
  ui.scroll.scrollTop = 0;
  placed = null;
  ui.scroll.scrollLeft = 0;
  if (first >= 0 && first < view.source.count) setActive(first);
  else render();
}

export function clear() {
  ++generation;
  view = null;
  activeRow = -1;
  ui.table.tHead.replaceChildren();
  ui.table.tBodies[0].replaceChildren();
  ui.table.removeAttribute('aria-activedescendant');
  ui.table.removeAttribute('aria-rowcount');
  delete ui.table.dataset.filled;
}
