#include "dump/numbers/double_digits.h"

#include <array>
#include <bit>
#include <cstddef>

#include "dump/numbers/decimal_digits.h"
#include "dump/numbers/double_scales.h"
#include "dump/numbers/fixed_point_interval.h"
#include "records/uint128.h"

namespace chart2auto {
namespace {

constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;
constexpr uint64_t kHiddenBit = uint64_t{1} << 52;

// A finite double's magnitude as m * 2^e, and whether the gap to the next
// double down is half as wide as the one up (a power of two above the
// subnormals).
struct DoubleParts {
  uint64_t m;
  int e;
  bool narrowBelow;
};

DoubleParts PartsOf(uint64_t bits) {
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  const uint64_t m = biased == 0 ? bits & kFractionMask : (bits & kFractionMask) | kHiddenBit;
  return {m, (biased == 0 ? 1 : biased) - 1075, m == kHiddenBit && biased > 1};
}

// A natural number of up to 28 * 32 = 896 bits, least significant limb
// first: enough for 2^55 * 5^325 (below 2^810), the largest product
// scaled, and for 2^751 * 2^64, the largest divisor shifted.
class Natural {
 public:
  explicit Natural(uint64_t x) : limbs_{static_cast<uint32_t>(x), static_cast<uint32_t>(x >> 32)} {}

  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
  }
  void MultiplyByPowerOfFive(int n) {
    constexpr uint32_t kFiveTo13 = 1220703125;
    for (; n >= 13; n -= 13) MultiplyBy(kFiveTo13);
    for (; n > 0; --n) MultiplyBy(5);
  }
  void ShiftLeft(int n) {
    const size_t limbs = static_cast<size_t>(n / 32);
    const int bits = n % 32;
    for (size_t i = kLimbs; i-- > 0;) {
      const uint64_t high = i >= limbs ? limbs_[i - limbs] : 0;
      const uint64_t low = i >= limbs + 1 ? limbs_[i - limbs - 1] : 0;
      limbs_[i] = static_cast<uint32_t>(((high << 32 | low) << bits) >> 32);
    }
  }
  void HalveExactly() {
    for (size_t i = 0; i < kLimbs; ++i) {
      const uint32_t next = i + 1 < kLimbs ? limbs_[i + 1] : 0;
      limbs_[i] = limbs_[i] >> 1 | next << 31;
    }
  }
  // -1, 0 or 1 as this is less than, equal to or more than other.
  int Against(const Natural& other) const {
    for (size_t i = kLimbs; i-- > 0;) {
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    }
    return 0;
  }
  // REQUIRES: other is not more than this.
  void Subtract(const Natural& other) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < kLimbs; ++i) {
      const uint64_t difference = uint64_t{limbs_[i]} - other.limbs_[i] - borrow;
      limbs_[i] = static_cast<uint32_t>(difference);
      borrow = difference >> 63;
    }
  }

 private:
  static constexpr size_t kLimbs = 28;
  std::array<uint32_t, kLimbs> limbs_;
};

// n / d by long division, one bit of the quotient at a time.
// REQUIRES: the quotient is below 2^64.
Scaled Quotient(Natural n, const Natural& d) {
  Natural shifted = d;
  shifted.ShiftLeft(63);
  uint64_t whole = 0;
  for (int bit = 63; bit >= 0; --bit, shifted.HalveExactly()) {
    if (n.Against(shifted) < 0) continue;
    n.Subtract(shifted);
    whole |= uint64_t{1} << bit;
  }
  const bool exact = n.Against(Natural(0)) == 0;
  n.ShiftLeft(1);  // twice the remainder, against the divisor
  return {whole, exact, n.Against(d)};
}

// x * 2^twos / 5^q where the numerator fits 128 bits and the divisor 64,
// as it does for the doubles from about 2^-87 to 2^120: among them the whole
// numbers, whose bounds in units of the digits are often whole too, and so
// often left to the exact search. False for the others.
constexpr int kNarrowFives = static_cast<int>(kPowersOfFive.size());
constexpr int kMostBits = 55;  // of x

bool NarrowQuotient(uint64_t x, int twos, int q, Scaled& scaled) {
  if (q <= -kNarrowFives || q >= kNarrowFives) return false;
  const uint64_t five = kPowersOfFive[static_cast<size_t>(q < 0 ? -q : q)];
  const int fiveBits = std::bit_width(five);
  const int numeratorBits = kMostBits + (q < 0 ? fiveBits : 0) + (twos > 0 ? twos : 0);
  const int divisorBits = (q > 0 ? fiveBits : 0) + (twos < 0 ? -twos : 0);
  if (numeratorBits > 128 || divisorBits > 63) return false;
  const Uint128 numerator = Uint128::Product(x, q < 0 ? five : 1) << (twos > 0 ? twos : 0);
  const uint64_t divisor = (q > 0 ? five : 1) << (twos < 0 ? -twos : 0);
  uint64_t remainder = 0;
  const uint64_t whole = Uint128::DivideNarrow(numerator, divisor, remainder);
  const uint64_t twice = 2 * remainder;
  scaled = {whole, remainder == 0, twice < divisor ? -1 : (twice == divisor ? 0 : 1)};
  return true;
}

}  // namespace

// The decimals that read back as m * 2^e lie between the midpoints to the
// neighbouring doubles; in units of 2^(e - 2) they are 4m - 2 and 4m + 2, or
// 4m - 1 below a power of two, where the gap down is half as wide. Reading
// rounds a midpoint to the even significand: the bounds count when m is
// even. Scaled by 2^(e - 2) / 10^q, the interval is from 7.5 to 100 units
// wide, as ShortestInInterval requires.
ShortDecimal ExactDoubleDigits(uint64_t bits) {
  const auto [m, e, narrowBelow] = PartsOf(bits);
  const int q = FloorLog10Pow2(e) - 1;
  const int twos = e - 2 - q;  // the scale is 2^twos * 5^-q
  const auto scale = [&](uint64_t x) {
    if (Scaled narrow; NarrowQuotient(x, twos, q, narrow)) return narrow;
    Natural n(x);
    Natural d(1);
    if (q < 0) {
      n.MultiplyByPowerOfFive(-q);
    } else {
      d.MultiplyByPowerOfFive(q);
    }
    if (twos >= 0) {
      n.ShiftLeft(twos);
    } else {
      d.ShiftLeft(-twos);
    }
    return Quotient(n, d);
  };
  const bool even = m % 2 == 0;
  return ShortestInInterval(
      {scale(narrowBelow ? 4 * m - 1 : 4 * m - 2), scale(4 * m), scale(4 * m + 2), even, even, q});
}

namespace {

// The fast search, as for six-byte reals (real6_digits.cc): the bounds and
// the value in fixed point with kFractionBits bits below the point, in
// units of 10^q with q = FloorLog10Pow2(e), one more than the exact
// search's, from one product of m with the table's 128-bit scale; false
// where the exact search must decide.
constexpr int kFractionBits = 70;  // m * 2^10 times the scale, over 2^(124 + 10 - 70)

bool FastDoubleDigits(uint64_t bits, ShortDecimal& decimal) {
  const auto [m, e, narrowBelow] = PartsOf(bits);
  const DoubleScale& entry = kDoubleScales[e - kLowestDoubleExponent];
  const Uint128 scale(entry.high, entry.low);
  const Uint128 lowPart = Uint128::Product(m << 10, scale.Low());
  const Uint128 value = Uint128::Product(m << 10, scale.High()) + Uint128::FromLow(lowPart.High());
  // Half the gap to a neighbour, 2^(e - 1), is the scale over 2^55 here.
  const Uint128 half = scale >> 55;
  const Uint128 low = value - (narrowBelow ? scale >> 56 : half);
  const Uint128 high = value + half;
  const bool exact = e >= kFirstExactDoubleScale && e <= kLastExactDoubleScale;
  return ShortestInFixedPoint<kFractionBits>(
      {low, value, high, exact, lowPart.Low() == 0, FloorLog10Pow2(e)}, decimal);
}

}  // namespace

ShortDecimal ShortestDoubleDigits(uint64_t bits) {
  ShortDecimal decimal;
  if (FastDoubleDigits(bits, decimal)) return decimal;
  return ExactDoubleDigits(bits);
}

}  // namespace chart2auto
