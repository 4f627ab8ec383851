// The shapes the page's scripts share, for the type check (tsc): the
// module's API (api.js) as the page imports it, and its layouts.

export interface Field { name: string; offset: number; size: number; kind: string; count: number }
export interface Layout { recordSize: number; fields: Field[] }
export interface Layouts {
  chart: Layout;
  auto: Layout;
  run: { headerRecords: number; chartsPerRun: number; autoFileName: string };
  chartTypes: { valuesCleared: number; clearedPoints: number; clearedTables: string[] };
  houseSystems: { oppositeMidheaven: number; oppositeMidheavenCusp: number };
  points: { ascendant: number; midheaven: number };
  real6: { significandBits: number };
}
export interface Pair { ansi: number; oem: number }
export interface Locale extends Pair { name: string; unix: string }
export interface Run { exitCode: number; autoDat: Uint8Array; report: string }
export interface Stop {
  chart: number; stage: string; step: string; autoField: string | null; autoOffset: number | null;
  chartField: string | null; chartOffset: number | null; value: unknown; failureClass: string;
  failureMessage: string; report: string;
}
export interface Check {
  succeeds: boolean; autoDatRecords: number; wholeRecords: number; partialRecordBytes: number; stop: Stop | null;
}
export interface DumpOptions { layout?: 'auto' | 'charts'; format?: 'table' | 'json' | 'csv'; pair?: Pair }
export interface Chart2auto {
  convert(chartFile: Uint8Array, pair?: Pair): Run;
  check(chartFile: Uint8Array, pair?: Pair): Check;
  checkText(chartFile: Uint8Array, fileName?: string, pair?: Pair): string;
  dump(file: Uint8Array, options?: DumpOptions): string;
  layouts(): Layouts;
  normalizeDegrees(x: number): number;
  codePages(): { default: Locale; locales: Locale[] };
  localeOf(tag: string): Locale;
}
// A column of the records' table (table.js).
export interface Column {
  title: import('./words.js').Message;
  value?: (record: any, i: number) => string | import('./words.js').Message;
  header?: boolean;
  data?: boolean;
  box?: boolean;
  className?: string;
}
