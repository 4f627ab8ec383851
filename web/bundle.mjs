// Writes the site's page.js, the page's one script: web/page.js and everything it
// imports, with the module (chart2auto.js) inside, as one classic script,
// since a page opened from disk loads no graph of modules. The imports are
// the list of the page's scripts; every catalogue in languages/ is in it.
//
//   node bundle.mjs NPM_DIR chart2auto.js OUT.js [MORE_LANGUAGES_DIR]
//
// MORE_LANGUAGES_DIR: catalogues to add, for a test of the page's words.

import { readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [npmDir, moduleScript, out, moreLanguages] = process.argv.slice(2);
const esbuild = createRequire(join(npmDir, 'package.json'))('esbuild');
const here = import.meta.dirname;

// 'chart2auto:module' is the module built beside the page.
const builtModule = {
  name: 'chart2auto-module',
  setup(build) {
    build.onResolve({ filter: /^chart2auto:module$/ }, () => ({ path: moduleScript }));
  },
};

// 'chart2auto:languages' is the list of every catalogue.
const languages = {
  name: 'chart2auto-languages',
  setup(build) {
    build.onResolve({ filter: /^chart2auto:languages$/ }, () => ({ path: 'languages', namespace: 'chart2auto' }));
    build.onLoad({ filter: /^languages$/, namespace: 'chart2auto' }, () => {
      const files = [join(here, 'languages'), moreLanguages].filter(Boolean)
        .flatMap((dir) => readdirSync(dir).filter((f) => f.endsWith('.js')).sort().map((f) => join(dir, f)));
      return {
        contents: files.map((f, i) => `import c${i} from ${JSON.stringify(f)};\n`).join('') +
          `export default [${files.map((f, i) => `c${i}`).join(', ')}];\n`,
        resolveDir: here,
      };
    });
  },
};

await esbuild.build({
  entryPoints: [join(here, 'page.js')],
  bundle: true,
  format: 'iife',
  target: 'es2022',
  platform: 'browser',
  external: ['fs', 'path', 'url', 'module', 'node:*'],
  plugins: [builtModule, languages],
  outfile: out,
  legalComments: 'none',
  logLevel: 'warning',
});
