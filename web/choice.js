// Charts of the person's choosing, from a file that holds more than a run
// takes: which may still be chosen, the chart file of the choice (the
// file's header record, then the chosen charts in the file's order), and
// the console commands that convert the same, or the whole file.

// The chosen chart numbers in the file's order.
export const inFileOrder = (chosen) => [...chosen].sort((a, b) => a - b);

// Chooses chart n, or lets it go; a run takes at most `most`. Returns
// whether n is chosen afterwards.
export function toggle(chosen, n, most) {
  if (chosen.has(n)) {
    chosen.delete(n);
    return false;
  }
  if (chosen.size >= most) return false;
  chosen.add(n);
  return true;
}

// header: the file's header record; charts: the chosen records, in order.
export function chartFileOf(header, charts) {
  const file = new Uint8Array(charts.reduce((size, c) => size + c.length, header.length));
  let at = 0;
  for (const record of [header, ...charts]) {
    file.set(record, at);
    at += record.length;
  }
  return file;
}

// autodump's --records list of sorted numbers: "0,40-42,45".
export function recordList(numbers) {
  const parts = [];
  for (let i = 0; i < numbers.length;) {
    let j = i;
    while (j + 1 < numbers.length && numbers[j + 1] === numbers[j] + 1) ++j;
    parts.push(j > i ? `${numbers[i]}-${numbers[j]}` : String(numbers[i]));
    i = j + 1;
  }
  return parts.join(',');
}

// A file name as one word for a POSIX shell, and as a file for the
// programs: a name that starts with "-" (an option, or "-" for standard
// input) is given as ./NAME, which both programs take as the file.
function shellWord(name) {
  const file = name.startsWith('-') ? `./${name}` : name;
  return /^[\w./@-]+$/.test(file) ? file : `'${file.replace(/'/g, "'\\''")}'`;
}

// The console converter run as a Windows system of the locale's pair
// would run: LC_ALL names its Unix locale.
const converter = (locale) => `LC_ALL=${shellWord(locale.unix)} chart2auto`;

// What the page's conversion of a file is on the console.
export const convertCommand = (fileName, locale) => `${converter(locale)} ${shellWord(fileName)}`;

// What the same choice is on the console: autodump writes the header
// record and the chosen charts, and the converter reads them.
export function consoleCommand(fileName, headerRecord, chosen, locale) {
  return `autodump --charts --records ${recordList([headerRecord, ...inFileOrder(chosen)])} --raw ` +
    `${shellWord(fileName)} | ${converter(locale)}`;
}

// The name of the chart file of a choice: "big-chosen.dat".
export function choiceFileName(fileName) {
  const dot = fileName.lastIndexOf('.');
  return dot > 0 ? `${fileName.slice(0, dot)}-chosen${fileName.slice(dot)}` : `${fileName}-chosen`;
}
