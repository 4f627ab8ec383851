// The fast searches' last step, shared by six-byte reals and doubles: the
// interval of decimals that give a number back, and the number itself, in
// fixed point from one product with an approximate scale (in two words for
// doubles, in one for six-byte reals); of the whole numbers in it, the one
// with the fewest digits and nearest to the number, unless the
// approximation is too close to call.
//
// The units are those of the last digit that a decimal of the fewest
// digits may need: the interval is from 1 to 10 units wide (from 0.75
// below a power of two), so that it holds at most one multiple of 10, and
// one division chooses.

#ifndef CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_INTERVAL_H_
#define CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_INTERVAL_H_

#include <algorithm>
#include <cstdint>

#include "dump/numbers/decimal_interval.h"
#include "records/uint128.h"

namespace chart2auto {

namespace fixed_point {

inline constexpr uint64_t kNearMargin = 8;  // more than the errors of the bounds, 4 units

// Of the whole numbers from first up to before end (at least one), a
// multiple of 10 if there is one, else the nearest to the value, whole +
// a fraction: up from a half on, but on a tie (a half exactly) only to an
// even number; in units of 10^exponent. A multiple of 100 keeps its zeros,
// which the writers leave out.
inline ShortDecimal ShortestWholeNumber(uint64_t first, uint64_t end, uint64_t whole, bool pastHalf,
                                        bool tie, int exponent) {
  const uint64_t up = static_cast<uint64_t>(pastHalf & !tie) | (static_cast<uint64_t>(tie) & whole);
  const uint64_t nearest = std::clamp(whole + (up & 1), first, end - 1);
  const uint64_t tens = (end - 1) / 10;
  const bool hasTen = tens * 10 >= first;
  // Chosen by a mask, not a branch: random numbers would mispredict it.
  const uint64_t tenMask = 0 - static_cast<uint64_t>(hasTen);
  ShortDecimal decimal;
  decimal.digits = (tens & tenMask) | (nearest & ~tenMask);
  decimal.exponent = exponent + static_cast<int>(hasTen);
  return decimal;
}

}  // namespace fixed_point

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

// The same in one word.
struct NarrowFixedPointInterval {
  uint64_t low;
  uint64_t value;
  uint64_t high;
  bool scaleExact;
  bool restZero;
  int exponent;
};

// Of the whole numbers in the interval, as fixed_point::ShortestWholeNumber
// chooses; false where the interval holds none, or where a bound lies too
// near a whole number, or the value (with an inexact scale) near a whole
// number or a half, for its errors to tell which side it is on.
template <int kFractionBits>
bool ShortestInFixedPoint(const FixedPointInterval& in, ShortDecimal& decimal) {
  static_assert(kFractionBits > 64 && kFractionBits < 128);
  constexpr int kHighBits = kFractionBits - 64;  // of the fraction, in the high word
  constexpr uint64_t kHalf = uint64_t{1} << 63;
  const auto wholeOf = [](Uint128 x) { return x.High() >> kHighBits; };
  // The fraction's first 64 bits. The errors, a few units of its last
  // bit, are a small part of one unit of these: x lies too near a whole
  // number to tell its side when those bits are 0 or all ones, and too near
  // a whole number or a half when the same holds for them shifted left by
  // one (isNear with bits 1).
  const auto fractionOf = [](Uint128 x) {
    return (x.High() << (64 - kHighBits)) | (x.Low() >> kHighBits);
  };
  const auto isNear = [](uint64_t fraction, int bits) {
    return (fraction << bits) + (uint64_t{1} << bits) < (uint64_t{2} << bits);
  };
  const uint64_t first = wholeOf(in.low) + 1;
  const uint64_t end = wholeOf(in.high) + 1;
  const uint64_t fraction = fractionOf(in.value);
  // One branch for all four, rarely taken.
  const bool lowNear = isNear(fractionOf(in.low), 0);
  const bool highNear = isNear(fractionOf(in.high), 0);
  const bool valueNear = (!in.scaleExact) & isNear(fraction, 1);
  const bool empty = first == end;
  if (lowNear | highNear | valueNear | empty) return false;
  constexpr uint64_t kRestMask = (uint64_t{1} << kHighBits) - 1;  // below those 64 bits
  const bool restZero = ((in.value.Low() & kRestMask) == 0) & in.restZero;
  const bool tie = (fraction == kHalf) & restZero;
  decimal = fixed_point::ShortestWholeNumber(first, end, wholeOf(in.value), fraction >= kHalf, tie,
                                             in.exponent);
  return true;
}

template <int kFractionBits>
bool ShortestInFixedPoint(const NarrowFixedPointInterval& in, ShortDecimal& decimal) {
  static_assert(kFractionBits >= 8 && kFractionBits < 64);
  constexpr uint64_t kMask = (uint64_t{1} << kFractionBits) - 1;
  constexpr uint64_t kHalf = uint64_t{1} << (kFractionBits - 1);
  constexpr uint64_t kMargin = fixed_point::kNearMargin;
  // Near a whole number in units of 2^-kFractionBits * 2^bits (a whole
  // number, or with bits one less, a half).
  const auto isNear = [](uint64_t x, int bits) {
    return ((x + kMargin) & (kMask >> bits)) < 2 * kMargin;
  };
  const uint64_t first = (in.low >> kFractionBits) + 1;
  const uint64_t end = (in.high >> kFractionBits) + 1;
  // One branch for all four, rarely taken.
  const bool lowNear = isNear(in.low, 0);
  const bool highNear = isNear(in.high, 0);
  const bool valueNear = (!in.scaleExact) & isNear(in.value, 1);
  const bool empty = first == end;
  if (lowNear | highNear | valueNear | empty) return false;
  const uint64_t fraction = in.value & kMask;
  const bool tie = (fraction == kHalf) & in.restZero;
  decimal = fixed_point::ShortestWholeNumber(first, end, in.value >> kFractionBits,
                                             fraction >= kHalf, tie, in.exponent);
  return true;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_INTERVAL_H_
