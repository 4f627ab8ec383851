#include "dump/numbers/decimal_interval.h"

namespace chart2auto {
namespace {

// Each unit is a constant, so that the divisions by it become
// multiplications: the dumps take this for every real they show.
template <uint64_t kUnit>
uint64_t UnitsFrom(uint64_t n) {  // the multiples of kUnit below n, and n's if it is one
  return (n + kUnit - 1) / kUnit;
}

// Whether a multiple of kUnit lies from first up to before end.
template <uint64_t kUnit>
bool HoldsMultiple(uint64_t first, uint64_t end) {
  return UnitsFrom<kUnit>(first) != UnitsFrom<kUnit>(end);
}

// Of the multiples of kUnit from first up to before end (at least one),
// the one nearest to value, on a tie the even multiple; as a count of units.
template <uint64_t kUnit>
uint64_t NearestMultiple(const Scaled& value, uint64_t first, uint64_t end) {
  const uint64_t below = value.whole / kUnit;
  const uint64_t rest = value.whole % kUnit;
  int againstHalf = value.againstHalf;
  if (kUnit > 1) {
    // rest + a fraction against kUnit / 2, a whole number.
    againstHalf = rest < kUnit / 2 ? -1 : (rest > kUnit / 2 || !value.exact) ? 1 : 0;
  }
  const bool up = againstHalf > 0 || (againstHalf == 0 && below % 2 != 0);
  const uint64_t nearest = below + (up ? 1 : 0);
  if (nearest >= UnitsFrom<kUnit>(first) && nearest < UnitsFrom<kUnit>(end)) return nearest;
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
  ShortDecimal decimal;
  if (HoldsMultiple<100>(first, end)) {
    decimal = {NearestMultiple<100>(interval.value, first, end), interval.exponent + 2};
  } else if (HoldsMultiple<10>(first, end)) {
    decimal = {NearestMultiple<10>(interval.value, first, end), interval.exponent + 1};
  } else {
    decimal = {NearestMultiple<1>(interval.value, first, end), interval.exponent};
  }
  return WithoutTrailingZeros(decimal);
}

}  // namespace chart2auto
