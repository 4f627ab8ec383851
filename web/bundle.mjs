// Writes the site's page.js, the page's one script: web/page.js and everything it
// imports, with the module (chart2auto.js) inside, as one classic script,
// since a page opened from disk loads no graph of modules. The imports are
// the list of the page's scripts; every catalogue in languages/ is in it.
//
//   node bundle.mjs NPM_DIR chart2auto.js OUT.js

import { readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [npmDir, moduleScript, out] = process.argv.slice(2);
const esbuild = createRequire(join(npmDir, 'package.json'))('esbuild');
const here = import.meta.dirname;

// 'chart2auto:module' is the module built beside the page.
const builtModule = {
  name: 'chart2auto-module',
  setup(build) {
    build.onResolve({ filter: /^chart2auto:module$/ }, () => ({ path: moduleScript }));
  },
};

await esbuild.build({
  entryPoints: [join(here, 'page.js')],
  bundle: true,
  format: 'iife',
  target: 'es2022',
  platform: 'browser',
  external: ['fs', 'path', 'url', 'module', 'node:*'],
  plugins: [builtModule],
  outfile: out,
  legalComments: 'none',
  logLevel: 'warning',
});
