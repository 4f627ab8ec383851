// What the bundle (bundle.mjs) provides under names of its own.

declare module 'chart2auto:module' {
  export function createChart2auto(): Promise<import('./types').Chart2auto>;
}

declare module 'chart2auto:languages' {
  const catalogues: import('./words.js').Catalogue[];
  export default catalogues;
}
