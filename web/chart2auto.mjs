// chart2auto's JavaScript API as an ES module, for Node and for pages that
// import it; see createChart2auto in chart2auto.js for what it offers.
//
//   import { createChart2auto } from './chart2auto.mjs';
//   const chart2auto = await createChart2auto();
//   const { exitCode, autoDat, report } = chart2auto.convert(bytes);
//
// The module itself is the classic script chart2auto.js beside this file,
// which pages opened from disk can load as well.

const isNode = typeof process === 'object' && process.versions != null && process.versions.node != null;

async function loadInNode() {
  const { createRequire } = await import('node:module');
  return createRequire(import.meta.url)('./chart2auto.js').createChart2auto;
}

function loadInBrowser() {
  if (typeof globalThis.createChart2auto === 'function') return globalThis.createChart2auto;
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = new URL('./chart2auto.js', import.meta.url).href;
    script.onload = () => resolve(globalThis.createChart2auto);
    script.onerror = () => reject(new Error('chart2auto.js could not be loaded'));
    document.head.append(script);
  });
}

const create = await (isNode ? loadInNode() : loadInBrowser());

export async function createChart2auto() {
  return create();
}
