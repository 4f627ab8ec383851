// Charts of the person's choosing, from a file that holds more than a run
// takes: which may still be chosen, the chart file of the choice (the
// file's header record, then the chosen charts in the file's order), and
// the console commands that convert the same, or the whole file.
'use strict';

const Chart2autoChoice = (() => {
  // The chosen chart numbers in the file's order.
  const inFileOrder = (chosen) => [...chosen].sort((a, b) => a - b);

  // Chooses chart n, or lets it go; a run takes at most `most`. Returns
  // whether n is chosen afterwards.
  function toggle(chosen, n, most) {
    if (chosen.has(n)) {
      chosen.delete(n);
      return false;
    }
    if (chosen.size >= most) return false;
    chosen.add(n);
    return true;
  }

  // header: the file's header record; charts: the chosen records, in order.
  function chartFileOf(header, charts) {
    const file = new Uint8Array(charts.reduce((size, c) => size + c.length, header.length));
    let at = 0;
    for (const record of [header, ...charts]) {
      file.set(record, at);
      at += record.length;
    }
    return file;
  }

  // autodump's --records list of sorted numbers: "0,40-42,45".
  function recordList(numbers) {
    const parts = [];
    for (let i = 0; i < numbers.length;) {
      let j = i;
      while (j + 1 < numbers.length && numbers[j + 1] === numbers[j] + 1) ++j;
      parts.push(j > i ? `${numbers[i]}-${numbers[j]}` : String(numbers[i]));
      i = j + 1;
    }
    return parts.join(',');
  }

  // A file name as one word for a POSIX shell.
  const shellWord = (name) => (/^[\w./@-]+$/.test(name) ? name : `'${name.replace(/'/g, "'\\''")}'`);

  // The console converter run as a Windows system of the locale's pair
  // would run: LC_ALL names its Unix locale.
  const converter = (locale) => `LC_ALL=${shellWord(locale.unix)} chart2auto`;

  // What the page's conversion of a file is on the console.
  const convertCommand = (fileName, locale) => `${converter(locale)} ${shellWord(fileName)}`;

  // What the same choice is on the console: autodump writes the header
  // record and the chosen charts, and the converter reads them.
  function consoleCommand(fileName, headerRecord, chosen, locale) {
    return `autodump --charts --records ${recordList([headerRecord, ...inFileOrder(chosen)])} --raw ` +
      `${shellWord(fileName)} | ${converter(locale)}`;
  }

  // The name of the chart file of a choice: "big-chosen.dat".
  function choiceFileName(fileName) {
    const dot = fileName.lastIndexOf('.');
    return dot > 0 ? `${fileName.slice(0, dot)}-chosen${fileName.slice(dot)}` : `${fileName}-chosen`;
  }

  return { inFileOrder, toggle, chartFileOf, recordList, convertCommand, consoleCommand, choiceFileName };
})();

if (typeof module === 'object' && module.exports) module.exports = Chart2autoChoice;
