#include "dump/numbers/double_digits.h"

#include <array>
#include <cstddef>

namespace chart2auto {
namespace {

constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;
constexpr uint64_t kHiddenBit = uint64_t{1} << 52;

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

}  // namespace

// The decimals that read back as m * 2^e lie between the midpoints to the
// neighbouring doubles; in units of 2^(e - 2) they are 4m - 2 and 4m + 2, or
// 4m - 1 below a power of two, where the gap down is half as wide. Reading
// rounds a midpoint to the even significand: the bounds count when m is
// even. Scaled by 2^(e - 2) / 10^q, the interval is from 7.5 to 100 units
// wide, as ShortestInInterval requires.
ShortDecimal ShortestDoubleDigits(uint64_t bits) {
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  const uint64_t m = biased == 0 ? bits & kFractionMask : (bits & kFractionMask) | kHiddenBit;
  const int e = (biased == 0 ? 1 : biased) - 1075;
  const int q = FloorLog10Pow2(e) - 1;
  const int twos = e - 2 - q;  // the scale is 2^twos * 5^-q
  const auto scale = [&](uint64_t x) {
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
  const bool narrowBelow = m == kHiddenBit && biased > 1;
  const bool even = m % 2 == 0;
  return ShortestInInterval(
      {scale(narrowBelow ? 4 * m - 1 : 4 * m - 2), scale(4 * m), scale(4 * m + 2), even, even, q});
}

}  // namespace chart2auto
