// Writes chart2auto.js: emscripten's loader, the WebAssembly binary as
// base64, and the API (api.js), as one classic script. The binary is handed
// to the loader ready-made, so that it never fetches anything: pages opened
// from disk cannot fetch, and the page's Content-Security-Policy forbids it.
//
//   node embed_wasm.mjs LOADER.js BINARY.wasm api.js OUT.js

import { readFileSync, writeFileSync } from 'node:fs';

const [loader, binary, api, out] = process.argv.slice(2);
writeFileSync(out, [
  readFileSync(loader, 'utf8'),
  `const chart2autoWasmBinary = '${readFileSync(binary).toString('base64')}';\n`,
  readFileSync(api, 'utf8'),
].join('\n'));
