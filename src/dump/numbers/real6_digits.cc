#include "dump/numbers/real6_digits.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "dump/numbers/fixed_point_interval.h"
#include "records/uint128.h"

namespace chart2auto {
namespace {

constexpr uint64_t kIntegerBit = uint64_t{1} << 39;
// The smallest unit in the last place, 2^-167 (that of 2^-128), is counted
// in units of 10^-52.
constexpr int kMostFives = 52;

constexpr auto kPowersOfFive = [] {
  std::array<Uint128, kMostFives + 1> powers{};
  powers[0] = Uint128::FromLow(1);
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = (powers[i - 1] << 2) + powers[i - 1];
  return powers;
}();
static_assert(kPowersOfFive[kMostFives].High() >> 57 == 0);  // 5^52 < 2^121

// The decimals that give back the six-byte real k * 2^p both when read as
// an extended value and when read as a double (to nearest, ties to even),
// then encoded by ToReal6, in units of 2^(p - 26). Either value encodes to
// k from the midpoint below k up to before the midpoint above k (ties go
// away from zero), and the midpoints are doubles and extended values
// themselves. An extended unit is 2^(p - 24) (64 - 40 = 24 more bits), a
// double's 2^(p - 13), each half as large below a power of two. Read as an
// extended value, decimals from the lower midpoint less half an extended
// unit encode to k; as a double, from less half a double's unit. Both hold
// from the larger bound up: the extended one. Above, read as a double,
// those up to before the upper midpoint less half a double's unit encode
// to k, and read as an extended value more: the double's bound holds for
// both. Each bound is a midpoint between two values, read as the even one:
// the lower midpoint, or the upper one, which is excluded.
struct Bounds {
  Uint128 low;
  Uint128 value;
  Uint128 high;
};

Bounds DecimalsEncodingTo(uint64_t k) {
  const Uint128 high = (Uint128::FromLow(2 * k + 1) << 25) - (Uint128::FromLow(1) << 12);
  const Uint128 value = Uint128::FromLow(k) << 26;
  if (k != kIntegerBit) {
    return {(Uint128::FromLow(2 * k - 1) << 25) - Uint128::FromLow(2), value, high};
  }
  return {(Uint128::FromLow(4 * k - 1) << 24) - Uint128::FromLow(1), value, high};
}

// x * y for x < 2^67 and y < 2^121, in three words, least significant first.
std::array<uint64_t, 3> WideProduct(Uint128 x, Uint128 y) {
  const Uint128 low = Uint128::Product(x.Low(), y.Low());
  const Uint128 cross1 = Uint128::Product(x.Low(), y.High());
  const Uint128 cross2 = Uint128::Product(x.High(), y.Low());
  const Uint128 middle = Uint128::FromLow(low.High()) + Uint128::FromLow(cross1.Low()) +
                         Uint128::FromLow(cross2.Low());
  return {low.Low(), middle.Low(),
          cross1.High() + cross2.High() + x.High() * y.High() + middle.High()};
}

// Bits from..from + 63 of words.
uint64_t BitsFrom(const std::array<uint64_t, 3>& words, int from) {
  const int word = from / 64;
  const int bit = from % 64;
  uint64_t bits = words[word] >> bit;
  if (bit != 0 && word + 1 < 3) bits |= words[word + 1] << (64 - bit);
  return bits;
}

// Whether the bits below `count` are all zero.
bool ZeroBelow(const std::array<uint64_t, 3>& words, int count) {
  for (int word = 0; word < count / 64; ++word) {
    if (words[word] != 0) return false;
  }
  return count % 64 == 0 || (words[count / 64] & ((uint64_t{1} << (count % 64)) - 1)) == 0;
}

// x * five / 2^shift. REQUIRES: 1 <= shift < 192, the quotient below 2^64.
Scaled MultiplyShift(Uint128 x, Uint128 five, int shift) {
  const std::array<uint64_t, 3> product = WideProduct(x, five);
  const bool halfBit = (BitsFrom(product, shift - 1) & 1) != 0;
  const bool restBelowHalf = ZeroBelow(product, shift - 1);
  int againstHalf = 1;
  if (!halfBit) {
    againstHalf = -1;
  } else if (restBelowHalf) {
    againstHalf = 0;
  }
  return {BitsFrom(product, shift), !halfBit && restBelowHalf, againstHalf};
}

// x * five / 2^shift, in two words: for the fives up to 5^kMostNarrowFives,
// which with x below 2^67 keep the product below 2^128. REQUIRES: 1 <= shift
// < 128, the quotient below 2^64.
constexpr int kMostNarrowFives = 26;
static_assert(kPowersOfFive[kMostNarrowFives].High() == 0 &&
              kPowersOfFive[kMostNarrowFives].Low() >> 61 == 0);

Scaled MultiplyShiftNarrow(Uint128 x, uint64_t five, int shift) {
  const Uint128 product =
      Uint128::Product(x.Low(), five) + (Uint128::FromLow(x.High() * five) << 64);
  const uint64_t whole = (product >> shift).Low();
  const Uint128 rest = product - (Uint128::FromLow(whole) << shift);
  const Uint128 half = Uint128::FromLow(1) << (shift - 1);
  const bool halfBit = !(rest >> (shift - 1)).IsZero();
  int againstHalf = -1;
  if (halfBit) againstHalf = rest == half ? 0 : 1;
  return {whole, rest.IsZero(), againstHalf};
}

// x * 2^shift / five. REQUIRES: the quotient below 2^64, five << -shift
// below 2^63.
Scaled ShiftDivide(Uint128 x, int shift, uint64_t five) {
  const Uint128 dividend = shift >= 0 ? x << shift : x;
  const uint64_t divisor = shift >= 0 ? five : five << -shift;
  uint64_t remainder = 0;
  const uint64_t whole = Uint128::DivideNarrow(dividend, divisor, remainder);
  const uint64_t twice = 2 * remainder;
  return {whole, remainder == 0, twice < divisor ? -1 : (twice == divisor ? 0 : 1)};
}

// The fast search: the interval's bounds and the value in fixed point with
// kFractionBits fraction bits in one word, in units of 10^q with q =
// FloorLog10Pow2(p), one more than the exact search's, from one product of
// k with a 64-bit approximation of the scale 2^p / 10^q (kScales). The
// value is below 2^44, which leaves 20 bits below the point. Its errors are
// a few units of the last bit: the scale's, times k / 2^40 < 1, and the
// floors of the product and of the distances to the bounds, whose parts
// below a unit are left out. Where a bound or the value lies too near a
// whole number, or the value near a half, for those errors to tell which
// side it is on, or where the interval holds no whole number (which only a
// power of two's can), the exact search decides. That is about 1 in 56
// random reals, nearly all of them from 2^40 to 2^53 (p from 1 to 13),
// where the midpoints between reals often lie on whole numbers and the
// bounds a fraction of a unit below them.
constexpr int kFractionBits = 20;
constexpr int kScaleBits = 60;  // the scale, below 10 < 2^4, times 2^60 fits 64 bits

struct Scale {
  uint64_t m;  // floor(2^p / 10^q * 2^kScaleBits)
  int q;
  bool exact;  // m is 2^p / 10^q * 2^kScaleBits exactly
  // The distances from the value to the bounds (DecimalsEncodingTo), worked
  // out once (WithBounds).
  uint64_t below;
  uint64_t belowPowerOfTwo;
  uint64_t above;
};

// m >> (40 + 1 + n) is the scale times 2^(kFractionBits - 1 - n): the
// distances are 2^(p - 1), 2^(p - 2) below a power of two, and 2^(p - 1) -
// 2^(p - 14) above, less their parts below a unit.
constexpr Scale WithBounds(uint64_t m, int q, bool exact) {
  return {m, q, exact, m >> 41, m >> 42, (m >> 41) - (m >> 54)};
}

// floor(2^n / d). REQUIRES: the quotient below 2^128.
constexpr Uint128 PowerOfTwoOver(int n, uint64_t d) {
  Uint128 quotient;
  uint64_t rest = 1;
  for (int i = 0; i < n; ++i) {
    rest <<= 1;  // rest < d < 2^63
    quotient = quotient << 1;
    if (rest >= d) {
      rest -= d;
      quotient = quotient | Uint128::FromLow(1);
    }
  }
  return quotient;
}

constexpr int kLowestP = -167;
constexpr int kHighestP = 87;

constexpr Scale ScaleOf(int p) {
  const int q = FloorLog10Pow2(p);
  const int twos = p + kScaleBits - q;  // 2^p / 10^q = 2^(p - q) / 5^q
  if (q > 0) return WithBounds(PowerOfTwoOver(twos, kPowersOfFive[q].Low()).Low(), q, false);
  // 5^-q is odd: shifted right, it loses bits.
  if (twos >= 0) return WithBounds((kPowersOfFive[-q] << twos).Low(), q, true);
  return WithBounds((kPowersOfFive[-q] >> -twos).Low(), q, false);
}

constexpr auto kScales = [] {
  std::array<Scale, kHighestP - kLowestP + 1> scales{};
  for (int p = kLowestP; p <= kHighestP; ++p) scales[p - kLowestP] = ScaleOf(p);
  return scales;
}();
// Every scale from 1 up to before 10.
static_assert(std::all_of(kScales.begin(), kScales.end(), [](const Scale& scale) {
  return scale.m >> kScaleBits >= 1 && scale.m >> kScaleBits < 10;
}));
static_assert(kScales[0].q == 1 - kMostFives && kScales.back().q == 26);

}  // namespace

bool FastReal6Digits(uint64_t k, int p, ShortDecimal& decimal) {
  const Scale& scale = kScales[p - kLowestP];
  // k * m / 2^40, from k * 2^24 < 2^64.
  const Uint128 product = Uint128::Product(k << 24, scale.m);
  const uint64_t value = product.High();
  const uint64_t low = value - (k != kIntegerBit ? scale.below : scale.belowPowerOfTwo);
  const uint64_t high = value + scale.above;
  // With an exact scale, value is the exact floor and product.Low() the
  // bits below it; otherwise the value is neither whole nor a half.
  return ShortestInFixedPoint<kFractionBits>(
      NarrowFixedPointInterval{low, value, high, scale.exact, product.Low() == 0, scale.q},
      decimal);
}

// Kept out of line, so that the fast search keeps no room for it at every
// call: 1 random real in 56 needs it.
[[gnu::noinline]] ShortDecimal ExactReal6Digits(uint64_t k, int p) {
  // Scaled by 2^(p - 26) / 10^q, the interval is from 7.5 (3/4 of 10, below
  // a power of two) to 100 units wide: it holds at least one whole number,
  // and at most one multiple of 100.
  const int q = FloorLog10Pow2(p) - 1;
  const auto scale = [&](Uint128 x) {
    if (q > 0) return ShiftDivide(x, p - 26 - q, kPowersOfFive[q].Low());
    if (-q <= kMostNarrowFives) return MultiplyShiftNarrow(x, kPowersOfFive[-q].Low(), 26 - p + q);
    return MultiplyShift(x, kPowersOfFive[-q], 26 - p + q);
  };
  const Bounds bounds = DecimalsEncodingTo(k);
  // The low bound encodes back, the high one not.
  return ShortestInInterval(
      {scale(bounds.low), scale(bounds.value), scale(bounds.high), true, false, q});
}

ShortDecimal ShortestReal6Digits(uint64_t k, int p) {
  ShortDecimal decimal;
  if (FastReal6Digits(k, p, decimal)) return decimal;
  return ExactReal6Digits(k, p);
}

}  // namespace chart2auto
