// chart2auto's JavaScript API, around the WebAssembly module above (its
// binary in chart2autoWasmBinary, as base64). The same
// text serves the page (a classic script: createChart2auto becomes a global)
// and Node (require: module.exports); chart2auto.mjs offers it as an ES module.

/**
 * Loads the module. Resolves to an object whose functions each take a whole
 * file as a Uint8Array (or ArrayBuffer) and return what the console tools
 * would give for it:
 *
 *   convert(chartFile)  -> { exitCode, autoDat: Uint8Array, report: string }
 *   check(chartFile, fileName = "chart file") -> string   (autodump --check)
 *   dumpAuto(autoDat)      -> string  (autodump AUTO.DAT)
 *   dumpAutoJson(autoDat)  -> string  (autodump --json AUTO.DAT)
 *   dumpCharts(chartFile)  -> string  (autodump --charts)
 *   dumpChartsJson(chartFile) -> string  (autodump --charts --json)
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
  const dump = (file, charts, json) =>
    withBytes(file, (at, size) => {
      wasm._Chart2autoDump(at, size, charts, json);
      return text();
    });

  return {
    convert(chartFile) {
      const exitCode = withBytes(chartFile, (at, size) => wasm._Chart2autoConvert(at, size));
      return { exitCode, autoDat: bytes(), report: text() };
    },
    check(chartFile, fileName = 'chart file') {
      return withBytes(encoder.encode(fileName), (name, nameSize) =>
        withBytes(chartFile, (at, size) => {
          wasm._Chart2autoCheck(at, size, name, nameSize);
          return text();
        }));
    },
    dumpAuto: (autoDat) => dump(autoDat, 0, 0),
    dumpAutoJson: (autoDat) => dump(autoDat, 0, 1),
    dumpCharts: (chartFile) => dump(chartFile, 1, 0),
    dumpChartsJson: (chartFile) => dump(chartFile, 1, 1),
  };
}

if (typeof module === 'object' && module.exports) module.exports = { createChart2auto };
