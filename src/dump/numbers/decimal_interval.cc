#include "dump/numbers/decimal_interval.h"

namespace chart2auto {
namespace {

// Of the multiples of unit from lo * unit up to before hi * unit (at least
// one), the one nearest to value, on a tie the even multiple; as a count of
// units.
uint64_t NearestMultiple(const Scaled& value, uint64_t unit, uint64_t lo, uint64_t hi) {
  const uint64_t below = value.whole / unit;
  const uint64_t rest = value.whole % unit;
  int againstHalf = value.againstHalf;
  if (unit > 1) {
    // rest + a fraction against unit / 2, a whole number.
    againstHalf = rest < unit / 2 ? -1 : (rest > unit / 2 || !value.exact) ? 1 : 0;
  }
  const bool up = againstHalf > 0 || (againstHalf == 0 && below % 2 != 0);
  const uint64_t nearest = below + (up ? 1 : 0);
  if (nearest >= lo && nearest < hi) return nearest;
  return up ? below : below + 1;  // the value's interval is lopsided
}

}  // namespace

ShortDecimal ShortestInInterval(const ScaledInterval& interval) {
  const Scaled& low = interval.low;
  const Scaled& high = interval.high;
  // The whole numbers from first up to before end.
  const uint64_t first = low.whole + (low.exact && interval.lowTaken ? 0 : 1);
  const uint64_t end = high.whole + (high.exact && !interval.highTaken ? 0 : 1);
  // A multiple of 100 has the fewest digits; else the multiples of 10 have
  // one fewer than the rest. Among equals, the nearest.
  uint64_t unit = 100;
  int places = 2;
  while (unit > 1 && (first + unit - 1) / unit == (end + unit - 1) / unit) {
    unit /= 10;
    --places;
  }
  ShortDecimal decimal{
      NearestMultiple(interval.value, unit, (first + unit - 1) / unit, (end + unit - 1) / unit),
      interval.exponent + places};
  for (; decimal.digits % 10 == 0; decimal.digits /= 10) ++decimal.exponent;
  return decimal;
}

}  // namespace chart2auto
