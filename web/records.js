// Records of one layout, read as they are needed: from a File through
// File.slice, a window at a time, or from bytes already in memory; each as
// autodump's JSON (api.dump), kept for the windows used last, so that a file
// of any size costs the page no more memory than the sample.

// Records read and decoded together: few chart records, whose doubles
// can take milliseconds each to write as decimals, so that no chunk
// holds the page up for more than a frame or two.
const kChunk = { chart: 6, auto: 40 };
const kRecordsKept = 1000;
const dumpLayout = { chart: 'charts', auto: 'auto' };
// Resolves after the next frame is drawn: what is shown first is drawn first.
const afterFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

// Reads bytes [from, to) of a File or Blob, or takes them from bytes.
export function readBytes(data, from, to) {
  if (data instanceof Uint8Array) return Promise.resolve(data.subarray(from, to));
  return data.slice(from, to).arrayBuffer().then((buffer) => new Uint8Array(buffer));
}

// Bytes read from a file that disagree with what was read of it before:
// the file changed since it was given.
export class FileChanged extends Error {}

// Reads bytes [from, to) of a file of which `known` (the bytes from its
// start) was read before, and throws FileChanged where the two disagree.
export async function readAgain(data, from, to, known) {
  const bytes = await readBytes(data, from, to);
  const end = Math.min(to, known.length);
  for (let at = from; at < end; ++at) if (bytes[at - from] !== known[at]) throw new FileChanged();
  return bytes;
}

// data: a File, Blob or Uint8Array; layout: 'chart' or 'auto'; first: the
// index in data of record 0 of the source; count: how many records it has;
// known: the bytes from data's start read before, which every read must
// find again.
/**
 * @param {import('./types').Layouts} layouts
 * @param {import('./types').Chart2auto} api
 */
export function source(api, layouts, data, layout, first, count, known = new Uint8Array(0)) {
  const recordSize = layouts[layout].recordSize;
  const chunk = kChunk[layout];
  const chunks = new Map(); // chunk number -> array of records, the last used last
  const pending = new Map(); // chunk number -> promise

  function remember(c, records) {
    chunks.delete(c);
    chunks.set(c, records);
    while (chunks.size * chunk > kRecordsKept) chunks.delete(chunks.keys().next().value);
  }

  function loadChunk(c) {
    if (chunks.has(c)) return Promise.resolve();
    if (pending.has(c)) return pending.get(c);
    const from = first + c * chunk;
    const to = first + Math.min(count, (c + 1) * chunk);
    const loading = afterFrame().then(() => readAgain(data, from * recordSize, to * recordSize, known)).then((bytes) => {
      const lines = api.dump(bytes, { layout: dumpLayout[layout], format: 'json' }).split('\n');
      // The records, after the line that names the pair of code pages.
      remember(c, lines.filter((line) => line !== '').map((line) => JSON.parse(line)).filter((line) => 'record' in line));
    }).finally(() => pending.delete(c));
    pending.set(c, loading);
    return loading;
  }

  return {
    count,
    layout,
    // Record i as JSON if it is at hand, else undefined.
    get(i) {
      const records = chunks.get(Math.floor(i / chunk));
      if (!records) return undefined;
      remember(Math.floor(i / chunk), records);
      return records[i % chunk];
    },
    // Makes records from..to (inclusive) be at hand.
    load(from, to) {
      const loads = [];
      for (let c = Math.floor(from / chunk); c <= Math.floor(to / chunk); ++c) loads.push(loadChunk(c));
      return Promise.all(loads);
    },
    // Record i's bytes.
    bytesOf: (i) => readBytes(data, (first + i) * recordSize, (first + i + 1) * recordSize),
  };
}
