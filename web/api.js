// chart2auto's JavaScript API, around the WebAssembly module above (its
// binary in chart2autoWasmBinary, as base64). The same
// text serves the page (a classic script: createChart2auto becomes a global)
// and Node (require: module.exports); chart2auto.mjs offers it as an ES module.

/**
 * Loads the module. Resolves to an object whose functions each take a whole
 * file as a Uint8Array (or ArrayBuffer) and give what the console tools
 * would give for it:
 *
 *   convert(chartFile)  -> { exitCode, autoDat: Uint8Array, report: string }
 *   check(chartFile)    -> object      (autodump --check --json, parsed)
 *   checkText(chartFile, fileName = "chart file") -> string   (autodump --check)
 *   dump(file, { layout = 'auto', format = 'table' } = {}) -> string
 *       autodump [--charts] [--json | --csv]: layout 'auto' for AUTO.DAT
 *       records, 'charts' for chart records; format 'table', 'json' (JSON
 *       Lines) or 'csv'. Another layout or format throws a RangeError.
 *
 *   layouts()           -> object      (the records and the run, as data)
 *   normalizeDegrees(x) -> number      (the converter's reduction to one turn)
 *
 * layouts() describes, from the converter's own tables: chart and auto,
 * each { recordSize, fields: [{ name, offset, size, kind, count }] } with
 * kind one of text, byte, flag, int16, int32, double, real6, unused; run
 * { headerRecords, chartsPerRun, autoFileName }; chartTypes { valuesCleared,
 * clearedPoints, clearedTables }; houseSystems { oppositeMidheaven,
 * oppositeMidheavenCusp }; points { ascendant, midheaven }; real6
 * { significandBits }. normalizeDegrees gives NaN where the converter would
 * fail (a NaN or an infinite angle).
 *
 * check's object: { succeeds, autoDatRecords, wholeRecords,
 * partialRecordBytes, stop }, stop null or { chart, stage, step, autoField,
 * autoOffset, chartField, chartOffset, value, failureClass, failureMessage,
 * report } as the manual page of autodump describes them; the report is the
 * one convert() gives for the same file.
 */
async function createChart2auto() {
  const binary = Uint8Array.from(atob(chart2autoWasmBinary), (c) => c.charCodeAt(0));
  const wasm = await Chart2autoWasm({ wasmBinary: binary });
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  // Copies bytes into the module's memory for the length of one call.
  function withBytes(bytes, call) {
    const view = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
    const at = wasm._malloc(Math.max(view.length, 1));
    wasm.HEAPU8.set(view, at);
    try {
      return call(at, view.length);
    } finally {
      wasm._free(at);
    }
  }
  const text = () => {
    const at = wasm._Chart2autoText();
    return decoder.decode(wasm.HEAPU8.subarray(at, at + wasm._Chart2autoTextSize()));
  };
  const bytes = () => {
    const at = wasm._Chart2autoBytes();
    return wasm.HEAPU8.slice(at, at + wasm._Chart2autoBytesSize());
  };
  const kLayouts = { auto: 0, charts: 1 };

  // The text of an autodump call given a file and a format's name; a call
  // that refuses the name (-1) or fails (-2, its text the reason) throws.
  function textOf(file, format, call) {
    return withBytes(encoder.encode(format), (name, nameSize) =>
      withBytes(file, (at, size) => {
        const status = call(at, size, name, nameSize);
        if (status === -1) throw new RangeError(`no such format: ${format}`);
        if (status < 0) throw new Error(text());
        return text();
      }));
  }
  const checkIn = (chartFile, format, fileName) =>
    withBytes(encoder.encode(fileName), (fileNameAt, fileNameSize) =>
      textOf(chartFile, format, (at, size, name, nameSize) =>
        wasm._Chart2autoCheck(at, size, name, nameSize, fileNameAt, fileNameSize)));

  const freeze = (value) => {
    if (value && typeof value === 'object') Object.values(value).forEach(freeze);
    return Object.freeze(value);
  };
  const layouts = freeze(JSON.parse(decoder.decode(
    wasm.HEAPU8.subarray(wasm._Chart2autoLayouts(), wasm._Chart2autoLayouts() + wasm._Chart2autoLayoutsSize()))));

  return {
    layouts: () => layouts,
    normalizeDegrees: (x) => wasm._Chart2autoNormalizeDegrees(x),
    convert(chartFile) {
      const exitCode = withBytes(chartFile, (at, size) => wasm._Chart2autoConvert(at, size));
      return { exitCode, autoDat: bytes(), report: text() };
    },
    check: (chartFile) => JSON.parse(checkIn(chartFile, 'json', '')),
    checkText: (chartFile, fileName = 'chart file') => checkIn(chartFile, 'table', fileName),
    dump(file, { layout = 'auto', format = 'table' } = {}) {
      if (!Object.hasOwn(kLayouts, layout)) throw new RangeError(`no such layout: ${layout}`);
      return textOf(file, format, (at, size, name, nameSize) =>
        wasm._Chart2autoDump(at, size, kLayouts[layout], name, nameSize));
    },
  };
}

if (typeof module === 'object' && module.exports) module.exports = { createChart2auto };
