// chart2auto's JavaScript API, around the WebAssembly module above (its
// binary in chart2autoWasmBinary, as base64). The same
// text serves the page (a classic script: createChart2auto becomes a global)
// and Node (require: module.exports); chart2auto.mjs offers it as an ES module.

/**
 * Loads the module. Resolves to an object whose functions each take a whole
 * file as a Uint8Array (or ArrayBuffer) and give what the console tools
 * would give for it on a Windows system of a pair of code pages, `pair`
 * ({ ansi, oem }, such as an entry of codePages().locales; by default the
 * pair of codePages().default, 1252/437):
 *
 *   convert(chartFile, pair)  -> { exitCode, autoDat: Uint8Array, report: string }
 *   check(chartFile, pair)    -> object      (autodump --check --json, parsed)
 *   checkText(chartFile, fileName = "chart file", pair) -> string   (autodump --check)
 *   dump(file, { layout = 'auto', format = 'table', pair } = {}) -> string
 *       autodump [--charts] and a format's option: layout 'auto' for
 *       AUTO.DAT records, 'charts' for chart records; format the name of
 *       one of autodump's formats that writes text (their table is
 *       src/dump/formats/format_table.cc; web/types.d.ts lists the names).
 *       Another layout or format throws a RangeError; so does, in every
 *       call, a pair that no Windows system has.
 *
 *   layouts()           -> object      (the records and the run, as data)
 *   normalizeDegrees(x) -> number      (the converter's reduction to one turn)
 *   codePages()         -> { default, locales }
 *   localeOf(tag)       -> locale      (of a language tag, such as navigator.language)
 *
 * codePages() lists every Windows locale, in the order of the module's
 * data, as { name ("pl-PL"), ansi (1250), oem (852), unix ("pl_PL.UTF-8": a
 * Unix locale under which the console converter writes what a system of
 * the locale writes) }; default is the one of a language that Windows does
 * not know ("en-US"). localeOf gives the entry of the longest part of the
 * tag that Windows knows ("pt-BR-u-nu-latn" is pt-BR, "de-US" de), or the
 * default.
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
  const kUnknownPair = -3;

  const freeze = (value) => {
    if (value && typeof value === 'object') Object.values(value).forEach(freeze);
    return Object.freeze(value);
  };
  const json = (at, size) => JSON.parse(decoder.decode(wasm.HEAPU8.subarray(at, at + size)));
  const layouts = freeze(json(wasm._Chart2autoLayouts(), wasm._Chart2autoLayoutsSize()));
  const codePages = (() => {
    const data = json(wasm._Chart2autoCodePages(), wasm._Chart2autoCodePagesSize());
    const locales = data.locales.map(([name, ansi, oem, unix]) => ({ name, ansi, oem, unix }));
    return freeze({ default: locales.find((l) => l.name === data.default), locales });
  })();

  // The pages of a pair as the module takes them: -1 for no page at all.
  const page = (number) => (Number.isInteger(number) ? number : -1);
  // Calls the module with the file and the pair's pages after the other
  // arguments; a pair that no Windows system has (-3) throws.
  function withPair(file, pair, call) {
    return withBytes(file, (at, size) => {
      const status = call(at, size, page(pair.ansi), page(pair.oem));
      if (status === kUnknownPair) throw new RangeError(`no Windows system has the code pages ${pair.ansi}/${pair.oem}`);
      return status;
    });
  }

  // The text of an autodump call given a file, a format's name and a pair; a
  // call that refuses the name (-1) or fails (-2, its text the reason) throws.
  function textOf(file, format, pair, call) {
    return withBytes(encoder.encode(format), (name, nameSize) => {
      const status = withPair(file, pair, (at, size, ansi, oem) => call(at, size, name, nameSize, ansi, oem));
      if (status === -1) throw new RangeError(`no such format: ${format}`);
      if (status < 0) throw new Error(text());
      return text();
    });
  }
  const checkIn = (chartFile, format, fileName, pair) =>
    withBytes(encoder.encode(fileName), (fileNameAt, fileNameSize) =>
      textOf(chartFile, format, pair, (at, size, name, nameSize, ansi, oem) =>
        wasm._Chart2autoCheck(at, size, name, nameSize, fileNameAt, fileNameSize, ansi, oem)));
  const localeOf = (tag) => withBytes(encoder.encode(String(tag)), (at, size) =>
    codePages.locales[wasm._Chart2autoLocaleOfTag(at, size)]);

  const byDefault = codePages.default;
  return {
    layouts: () => layouts,
    normalizeDegrees: (x) => wasm._Chart2autoNormalizeDegrees(x),
    codePages: () => codePages,
    localeOf,
    convert(chartFile, pair = byDefault) {
      const exitCode = withPair(chartFile, pair, (at, size, ansi, oem) => wasm._Chart2autoConvert(at, size, ansi, oem));
      return { exitCode, autoDat: bytes(), report: text() };
    },
    check: (chartFile, pair = byDefault) => JSON.parse(checkIn(chartFile, 'json', '', pair)),
    checkText: (chartFile, fileName = 'chart file', pair = byDefault) => checkIn(chartFile, 'table', fileName, pair),
    dump(file, { layout = 'auto', format = 'table', pair = byDefault } = {}) {
      if (!Object.hasOwn(kLayouts, layout)) throw new RangeError(`no such layout: ${layout}`);
      return textOf(file, format, pair, (at, size, name, nameSize, ansi, oem) =>
        wasm._Chart2autoDump(at, size, kLayouts[layout], name, nameSize, ansi, oem));
    },
  };
}

if (typeof module === 'object' && module.exports) module.exports = { createChart2auto };
