// The last step of finding a shortest decimal, shared by six-byte reals and
// doubles: the decimals that give a number back form an interval, scaled to
// units of the digits sought; of the whole numbers in it, the one with the
// fewest digits and nearest to the number is taken.

#ifndef CHART2AUTO_DUMP_NUMBERS_DECIMAL_INTERVAL_H_
#define CHART2AUTO_DUMP_NUMBERS_DECIMAL_INTERVAL_H_

#include <cstdint>

namespace chart2auto {

// floor(p * log10(2)); exact for |p| < 1650 (78913 / 2^18 ~ log10(2)).
constexpr int FloorLog10Pow2(int p) {
  return (p * 78913) >> 18;
}
static_assert(FloorLog10Pow2(-1074) == -324 && FloorLog10Pow2(-1) == -1 && FloorLog10Pow2(3) == 0 &&
              FloorLog10Pow2(4) == 1 && FloorLog10Pow2(971) == 292);

// digits * 10^exponent. The fast searches leave the digits' zeros after
// the last that is not a zero, which the writers leave out in any case.
struct ShortDecimal {
  uint64_t digits;
  int exponent;
};

// The same decimal, its digits without zeros after the last that is not.
inline ShortDecimal WithoutTrailingZeros(ShortDecimal decimal) {
  for (; decimal.digits % 10 == 0; decimal.digits /= 10) ++decimal.exponent;
  return decimal;
}

// A bound or the number, scaled to units of 10^exponent: its integer part,
// whether it is whole, and whether the part below the integer is less than
// (-1), equal to (0) or more than (1) one half.
struct Scaled {
  uint64_t whole;
  bool exact;
  int againstHalf;
};

struct ScaledInterval {
  Scaled low;
  Scaled value;
  Scaled high;
  bool lowTaken;   // whether a decimal on the low bound gives the number back
  bool highTaken;  // the same for the high bound
  int exponent;    // the unit is 10^exponent
};

// Of the whole numbers in the interval: a multiple of 100 if there is one,
// else the multiples of 10, else all of them; of those the nearest to the
// value, on a tie the even one; as a decimal without trailing zeros.
// REQUIRES: the interval holds a whole number, and is less than 100 units
// wide, so that it holds at most one multiple of 100; whole < 2^64 - 100.
ShortDecimal ShortestInInterval(const ScaledInterval& interval);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_DECIMAL_INTERVAL_H_
