// Julian days as calendar dates and times (UT), for people: the Gregorian
// calendar from 1582-10-15 on, the Julian calendar before it, years
// numbered as astronomers do (year 0 is 1 BC).

const kMinutesPerDay = 24 * 60;
const kFirstGregorianDay = 2299161; // the Julian day number of 1582-10-15
// Days before the year -4712 or after 9999 are shown as numbers alone.
const kFirstDay = -0.5;
const kLastDay = 5373484.5;

const two = (n) => String(n).padStart(2, '0');
const year = (y) => (y < 0 ? '-' : '') + String(Math.abs(y)).padStart(4, '0');

// The civil date of a Julian day number (its noon), after Meeus.
function civil(day) {
  let a = day;
  if (day >= kFirstGregorianDay) {
    const alpha = Math.floor((day - 1867216.25) / 36524.25);
    a = day + 1 + alpha - Math.floor(alpha / 4);
  }
  const b = a + 1524;
  const c = Math.floor((b - 122.1) / 365.25);
  const d = Math.floor(365.25 * c);
  const e = Math.floor((b - d) / 30.6001);
  const month = e < 14 ? e - 1 : e - 13;
  return { year: month > 2 ? c - 4716 : c - 4715, month, day: b - d - Math.floor(30.6001 * e) };
}

// "1990-05-12 12:35 UT", to the nearest minute; null for a day that is
// not a finite number or lies outside the years -4712 to 9999.
export function calendarDate(jd) {
  if (typeof jd !== 'number' || !Number.isFinite(jd) || jd < kFirstDay || jd >= kLastDay) return null;
  // Minutes since the midnight that starts Julian day number 0's date.
  const minutes = Math.round((jd + 0.5) * kMinutesPerDay);
  const day = Math.floor(minutes / kMinutesPerDay);
  const ofDay = minutes - day * kMinutesPerDay;
  const date = civil(day);
  return `${year(date.year)}-${two(date.month)}-${two(date.day)} ` +
    `${two(Math.floor(ofDay / 60))}:${two(ofDay % 60)} UT`;
}
