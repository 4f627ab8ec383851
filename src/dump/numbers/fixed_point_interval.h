// The fast searches' last step, shared by six-byte reals and doubles: the
// interval of decimals that give a number back, and the number itself, in
// fixed point from one product with an approximate scale (in two words for
// doubles, in one for six-byte reals); of the whole numbers in it, the one
// with the fewest digits and nearest to the number, unless the
// approximation is too close to call.

#ifndef CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_INTERVAL_H_
#define CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_INTERVAL_H_

#include <algorithm>
#include <cstdint>

#include "dump/numbers/decimal_interval.h"
#include "records/uint128.h"

namespace chart2auto {

// The bounds and the value in units of 10^exponent, with kFractionBits bits
// below the point, each a few units of the last bit from the truth; where
// the scale was exact, the value is exact, and restZero says whether the
// bits below those of `value` are zero.
struct FixedPointInterval {
  Uint128 low;
  Uint128 value;
  Uint128 high;
  bool scaleExact;
  bool restZero;
  int exponent;
};

namespace fixed_point {

inline constexpr uint64_t kNearMargin = 8;  // more than the errors of the bounds, 4 units

template <int kFractionBits>
struct Units {
  static_assert(kFractionBits >= 64 && kFractionBits < 128);
  static constexpr int kHighBits = kFractionBits - 64;  // of the fraction, in the high word
  static constexpr uint64_t kHighMask = (uint64_t{1} << kHighBits) - 1;
  static constexpr Uint128 kHalf = Uint128::FromLow(1) << (kFractionBits - 1);

  static uint64_t WholeOf(Uint128 x) { return x.High() >> kHighBits; }
  // Whether x lies within kNearMargin units of a whole number plus `at`.
  static bool IsNear(Uint128 x, Uint128 at) {
    const Uint128 y = x + Uint128::FromLow(kNearMargin) - at;
    const bool wholeNear = (y.High() & kHighMask) == 0;
    const bool unitsNear = y.Low() < 2 * kNearMargin;
    // With few bits of the fraction in the high word, the first test passes
    // at random, and a branch on it would be mispredicted.
    if constexpr (kHighBits < 8) return wholeNear & unitsNear;
    return wholeNear && unitsNear;
  }
};

// Of the multiples of kUnit from first up to before end, the one nearest to
// the value, on a tie the even multiple, as a count of units: the value is
// whole + a fraction that is against a half as againstHalf (-1, 0, 1) for
// a kUnit of 1, and for larger ones nothing (0) or more (1). The nearest
// lies in the interval, or else the one next to it on the other side does,
// when there is one; otherwise the result is one outside. Written without
// branches: random numbers would mispredict them.
template <uint64_t kUnit>
uint64_t NearestIn(uint64_t first, uint64_t end, uint64_t whole, int againstHalf) {
  const uint64_t below = whole / kUnit;
  const uint64_t odd = below & 1;
  const uint64_t above = static_cast<uint64_t>(againstHalf > 0);
  uint64_t up = above | (static_cast<uint64_t>(againstHalf == 0) & odd);
  if constexpr (kUnit > 1) {
    constexpr uint64_t kHalfUnit = kUnit / 2;
    const uint64_t rest = whole % kUnit;
    up = static_cast<uint64_t>(rest > kHalfUnit) |
         (static_cast<uint64_t>(rest == kHalfUnit) & (above | odd));
  }
  const uint64_t nearest = below + up;
  const uint64_t lowest = (first + kUnit - 1) / kUnit;
  const uint64_t highest = (end - 1) / kUnit;
  return nearest < lowest ? lowest : (nearest > highest ? highest : nearest);
}

}  // namespace fixed_point

// Of the whole numbers from first up to before end: a multiple of 100 if
// there is one, else the multiples of 10, else all of them; of those the
// nearest to the value, whole + a fraction that is against a half as
// againstHalf and nothing or more than nothing as wholeAgainst (0, 1); on
// a tie the even one; in units of 10^exponent.
// REQUIRES: the range holds at least one whole number, at most one
// multiple of 100.
inline ShortDecimal ShortestWholeNumber(uint64_t first, uint64_t end, uint64_t whole,
                                        int againstHalf, int wholeAgainst, int exponent) {
  using fixed_point::NearestIn;
  const uint64_t hundreds = (end - 1) / 100;
  const uint64_t tens = NearestIn<10>(first, end, whole, wholeAgainst);
  const uint64_t ones = NearestIn<1>(first, end, whole, againstHalf);
  // Chosen without branches. Only a multiple of 100 can end in zeros: the
  // interval holds no multiple of 10 where the ones are chosen, none of 100
  // where the tens are.
  const bool hasHundred = hundreds * 100 >= first;
  const bool hasTen = (first + 9) / 10 <= (end - 1) / 10;  // as NearestIn<10> finds them
  const uint64_t tenMask = 0 - static_cast<uint64_t>(hasTen);
  const uint64_t hundredMask = 0 - static_cast<uint64_t>(hasHundred);
  const uint64_t belowHundred = (tens & tenMask) | (ones & ~tenMask);
  ShortDecimal decimal;
  decimal.digits = (hundreds & hundredMask) | (belowHundred & ~hundredMask);
  decimal.exponent = exponent + (hasHundred ? 2 : static_cast<int>(hasTen));
  for (; decimal.digits % 10 == 0; decimal.digits /= 10) ++decimal.exponent;
  return decimal;
}

// The whole numbers in the interval, as ShortestWholeNumber chooses among
// them; false where a bound lies too near a whole number, or the value
// (with an inexact scale) near a whole number or a half, for its errors to
// tell which side it is on.
// REQUIRES: the interval is from 7.5 to 100 units wide.
template <int kFractionBits>
bool ShortestInFixedPoint(const FixedPointInterval& in, ShortDecimal& decimal) {
  using U = fixed_point::Units<kFractionBits>;
  // One branch for all four, rarely taken.
  const bool lowNear = U::IsNear(in.low, Uint128());
  const bool highNear = U::IsNear(in.high, Uint128());
  const bool valueNearWhole = U::IsNear(in.value, Uint128());
  const bool valueNearHalf = U::IsNear(in.value, U::kHalf);
  const bool valueNear = (!in.scaleExact) & (valueNearWhole | valueNearHalf);
  if (lowNear | highNear | valueNear) return false;
  const uint64_t fraction = in.value.High() & U::kHighMask;
  const bool zeroBelow = in.restZero & (in.value.Low() == 0);
  constexpr uint64_t kHalfHigh = uint64_t{1} << (U::kHighBits - 1);
  // The value's fraction against a half, and for whole values 0 too: the
  // multiples of 10 and 100 compare the rest with their half and tell a
  // whole value's tie by a 0.
  const int againstHalf = fraction == kHalfHigh && zeroBelow ? 0 : (fraction >= kHalfHigh ? 1 : -1);
  const int wholeAgainst = (fraction == 0 && zeroBelow) ? 0 : 1;
  decimal = ShortestWholeNumber(U::WholeOf(in.low) + 1, U::WholeOf(in.high) + 1,
                                U::WholeOf(in.value), againstHalf, wholeAgainst, in.exponent);
  return true;
}

// The same in one word, with kFractionBits bits below the point, where the
// errors are a few units of that word's last bit, and in units ten times
// as large: the interval is from 1 to 10 units wide (from 0.75 below a
// power of two), so it holds at most one multiple of 10, and the whole
// numbers are chosen among with one division.
struct NarrowFixedPointInterval {
  uint64_t low;
  uint64_t value;
  uint64_t high;
  bool scaleExact;
  bool restZero;
  int exponent;
};

// Of the whole numbers in the interval, a multiple of 10 if there is one,
// else the nearest to the value, on a tie the even one; false where the
// interval holds none, or where its approximations are too close to call,
// as for the wide interval.
template <int kFractionBits>
bool ShortestInFixedPoint(const NarrowFixedPointInterval& in, ShortDecimal& decimal) {
  static_assert(kFractionBits >= 8 && kFractionBits < 64);
  constexpr uint64_t kMask = (uint64_t{1} << kFractionBits) - 1;
  constexpr uint64_t kHalf = uint64_t{1} << (kFractionBits - 1);
  constexpr uint64_t kMargin = fixed_point::kNearMargin;
  const auto isNear = [](uint64_t x, uint64_t at) {
    return ((x + kMargin - at) & kMask) < 2 * kMargin;
  };
  const uint64_t first = (in.low >> kFractionBits) + 1;
  const uint64_t end = (in.high >> kFractionBits) + 1;
  // One branch for all five, rarely taken.
  const bool lowNear = isNear(in.low, 0);
  const bool highNear = isNear(in.high, 0);
  const bool valueNearWhole = isNear(in.value, 0);
  const bool valueNearHalf = isNear(in.value, kHalf);
  const bool valueNear = (!in.scaleExact) & (valueNearWhole | valueNearHalf);
  const bool empty = first == end;
  if (lowNear | highNear | valueNear | empty) return false;
  const uint64_t whole = in.value >> kFractionBits;
  const uint64_t fraction = in.value & kMask;
  // Up from a half on, but on a tie (a half exactly) only to an even number.
  const bool tie = (fraction == kHalf) & in.restZero;
  const bool pastHalf = (fraction >= kHalf) & !tie;
  const uint64_t up = static_cast<uint64_t>(pastHalf) | (static_cast<uint64_t>(tie) & whole);
  const uint64_t nearest = std::clamp(whole + (up & 1), first, end - 1);
  const uint64_t tens = (end - 1) / 10;
  const bool hasTen = tens * 10 >= first;
  // Chosen by a mask, not a branch: random numbers would mispredict it.
  const uint64_t tenMask = 0 - static_cast<uint64_t>(hasTen);
  decimal.digits = (tens & tenMask) | (nearest & ~tenMask);
  decimal.exponent = in.exponent + static_cast<int>(hasTen);
  for (; decimal.digits % 10 == 0; decimal.digits /= 10) ++decimal.exponent;
  return true;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_INTERVAL_H_
