// Chart files for the module's tests, made from the sample by changing named
// fields, cutting it, or filling records with pseudo-random bytes.

export const kChartSize = 1304;
export const kName = 0x000;
export const kPlaceText = 0x03d;
export const kNoteText = 0x052;
export const kCusps = 0x0a8;
export const kPointLongitude = 0x108;
export const kAuxReal2 = 0x448;
export const kJulianDay = 0x440;
export const kChartType = 0x488;
export const kHouseSystem = 0x490;
export const kAuxInteger = 0x494;
export const kFlag1 = 0x498;

function changed(file, chart, change) {
  const copy = new Uint8Array(file);
  change(new DataView(copy.buffer, chart * kChartSize, kChartSize), copy.subarray(chart * kChartSize));
  return copy;
}

export const withInt32 = (file, chart, offset, value) =>
  changed(file, chart, (view) => view.setInt32(offset, value, true));
export const withDouble = (file, chart, offset, value) =>
  changed(file, chart, (view) => view.setFloat64(offset, value, true));
export const withDoubleBits = (file, chart, offset, bits) =>
  changed(file, chart, (view) => view.setBigUint64(offset, bits, true));
export const withBytes = (file, chart, offset, bytes) =>
  changed(file, chart, (view, record) => record.set(bytes, offset));
// A counted text of Latin-1 characters.
export const withText = (file, chart, offset, text) =>
  withBytes(file, chart, offset, [text.length, ...Array.from(text, (c) => c.charCodeAt(0))]);

export function resized(file, size) {
  const copy = new Uint8Array(size).fill(0xa5);
  copy.set(file.subarray(0, Math.min(size, file.length)));
  return copy;
}

// A small seeded generator (mulberry32), so that every run tries the same bytes.
function randomBytes(seed, size) {
  const bytes = new Uint8Array(size);
  for (let i = 0; i < size; ++i) {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    bytes[i] = (t ^ (t >>> 14)) & 0xff;
  }
  return bytes;
}

// Every byte 1..255 in the texts: the code page, the trimming, the counted lengths.
export function everyByteInTexts(file) {
  let copy = file;
  for (let chart = 1; chart <= 3; ++chart) {
    const from = 1 + (chart - 1) * 85;
    const bytes = Array.from({ length: 85 }, (_, i) => ((from + i - 1) % 255) + 1);
    copy = withBytes(copy, chart, kName, [20, ...bytes.slice(0, 20)]);
    copy = withBytes(copy, chart, kPlaceText, [20, 80, ...bytes.slice(20, 38), 80]);
    copy = withBytes(copy, chart, kNoteText, [85, ...bytes]);
  }
  return copy;
}

// [what, bytes] pairs: each leans on one thing the conversion must do
// exactly as the console does.
export function adversarialFiles(sample) {
  const files = [
    ['the sample', sample],
    ['empty', new Uint8Array(0)],
    ['one byte short of the header', resized(sample, kChartSize - 1)],
    ['ten records', resized(sample, 10 * kChartSize)],
    ['twenty records and seven bytes', resized(sample, 20 * kChartSize + 7)],
    ['a hundred records', resized(sample, 100 * kChartSize)],
    ['chartType 40000 in chart 5', withInt32(sample, 5, kChartType, 40000)],
    ['houseSystem -32769 in chart 2', withInt32(sample, 2, kHouseSystem, -32769)],
    ['auxReal2 1e39 in chart 9', withDouble(sample, 9, kAuxReal2, 1e39)],
    ['signalling NaN cusp in chart 1', withDoubleBits(sample, 1, kCusps + 8, 0x7ff0000000000001n)],
    ['quiet NaN longitude in chart 7', withDoubleBits(sample, 7, kPointLongitude, 0x7ff8000000000000n)],
    ['infinite julianDay in chart 3', withDouble(sample, 3, kJulianDay, Infinity)],
    ['denormal cusp in chart 4', withDoubleBits(sample, 4, kCusps, 1n)],
    ['huge negative longitude in chart 6', withDouble(sample, 6, kPointLongitude + 16, -1e300)],
    ['longitude just under 360 in chart 8', withDouble(sample, 8, kPointLongitude, 359.99999999999994)],
    ['every byte in the texts', everyByteInTexts(sample)],
    ['flags and auxInteger set in chart 10',
      withInt32(withBytes(sample, 10, kFlag1, [1, 7, 255, 1, 1, 1]), 10, kAuxInteger, -12345)],
  ];
  for (let seed = 1; seed <= 6; ++seed) {
    const noise = new Uint8Array(sample);
    noise.set(randomBytes(seed, kChartSize), seed * kChartSize);
    files.push([`random bytes as chart ${seed}`, noise]);
  }
  return files;
}
