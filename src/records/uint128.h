// A 128-bit unsigned integer for the exact intermediates of the extended
// arithmetic: the compiler's unsigned __int128 where it has one, otherwise
// two 64-bit halves (32-bit targets). CHART2AUTO_PORTABLE_UINT128 forces the
// halves, so that they can be tested on any host.

#ifndef CHART2AUTO_RECORDS_UINT128_H_
#define CHART2AUTO_RECORDS_UINT128_H_

#include <bit>
#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(CHART2AUTO_PORTABLE_UINT128)
#define CHART2AUTO_NATIVE_UINT128 1
#define CHART2AUTO_UINT128_KIND native_uint128
#else
#define CHART2AUTO_UINT128_KIND portable_uint128
#endif

namespace chart2auto {
// Each kind under a name of its own, so that a test can hold both.
inline namespace CHART2AUTO_UINT128_KIND {

class Uint128 {
 public:
  constexpr Uint128() = default;
  constexpr Uint128(uint64_t high, uint64_t low)
#ifdef CHART2AUTO_NATIVE_UINT128
      : value_((Native{high} << 64) | low){}
#else
      : high_(high), low_(low) {
  }
#endif
        static constexpr Uint128 FromLow(uint64_t low) {
    return Uint128(0, low);
  }
  // The exact product.
  static constexpr Uint128 Product(uint64_t a, uint64_t b);

#ifdef CHART2AUTO_NATIVE_UINT128
  constexpr uint64_t High() const {
    return static_cast<uint64_t>(value_ >> 64);
  }
  constexpr uint64_t Low() const {
    return static_cast<uint64_t>(value_);
  }
#else
  constexpr uint64_t High() const {
    return high_;
  }
  constexpr uint64_t Low() const {
    return low_;
  }
#endif
  constexpr bool IsZero() const {
    return (High() | Low()) == 0;
  }
  constexpr int CountLeadingZeros() const {
    return High() != 0 ? std::countl_zero(High()) : 64 + std::countl_zero(Low());
  }

  // REQUIRES for both shifts: 0 <= shift < 128.
  constexpr Uint128 operator<<(int shift) const;
  constexpr Uint128 operator>>(int shift) const;
  constexpr Uint128 operator|(Uint128 other) const {
    return {High() | other.High(), Low() | other.Low()};
  }
  // Both modulo 2^128.
  constexpr Uint128 operator+(Uint128 other) const;
  constexpr Uint128 operator-(Uint128 other) const;
  constexpr bool operator==(const Uint128& other) const = default;

  // The quotient of n by divisor, and the remainder.
  // REQUIRES: n.High() < divisor, so that the quotient fits 64 bits.
  static constexpr uint64_t DivideNarrow(Uint128 n, uint64_t divisor, uint64_t& remainder);

 private:
#ifdef CHART2AUTO_NATIVE_UINT128
  __extension__ typedef unsigned __int128 Native;
  constexpr explicit Uint128(Native value) : value_(value) {}
  Native value_ = 0;
#else
  uint64_t high_ = 0;
  uint64_t low_ = 0;
#endif
};

#ifdef CHART2AUTO_NATIVE_UINT128

constexpr Uint128 Uint128::Product(uint64_t a, uint64_t b) {
  return Uint128(Native{a} * b);
}
constexpr Uint128 Uint128::operator<<(int shift) const {
  return Uint128(value_ << shift);
}
constexpr Uint128 Uint128::operator>>(int shift) const {
  return Uint128(value_ >> shift);
}
constexpr Uint128 Uint128::operator+(Uint128 other) const {
  return Uint128(value_ + other.value_);
}
constexpr Uint128 Uint128::operator-(Uint128 other) const {
  return Uint128(value_ - other.value_);
}
constexpr uint64_t Uint128::DivideNarrow(Uint128 n, uint64_t divisor, uint64_t& remainder) {
  const Native quotient = n.value_ / divisor;
  remainder = static_cast<uint64_t>(n.value_ - quotient * divisor);
  return static_cast<uint64_t>(quotient);
}

#else

constexpr Uint128 Uint128::Product(uint64_t a, uint64_t b) {
  // Four 32x32 products, summed with their carries.
  const uint64_t aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
  const uint64_t bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
  const uint64_t lowLow = aLow * bLow;
  const uint64_t highLow = aHigh * bLow;
  const uint64_t lowHigh = aLow * bHigh;
  const uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFF) + (lowHigh & 0xFFFFFFFF);
  return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & 0xFFFFFFFF)};
}
constexpr Uint128 Uint128::operator<<(int shift) const {
  if (shift == 0) return *this;
  if (shift >= 64) return {low_ << (shift - 64), 0};
  return {(high_ << shift) | (low_ >> (64 - shift)), low_ << shift};
}
constexpr Uint128 Uint128::operator>>(int shift) const {
  if (shift == 0) return *this;
  if (shift >= 64) return {0, high_ >> (shift - 64)};
  return {high_ >> shift, (low_ >> shift) | (high_ << (64 - shift))};
}
constexpr Uint128 Uint128::operator+(Uint128 other) const {
  const uint64_t low = low_ + other.low_;
  return {high_ + other.high_ + (low < low_ ? 1 : 0), low};
}
constexpr Uint128 Uint128::operator-(Uint128 other) const {
  return {high_ - other.high_ - (low_ < other.low_ ? 1 : 0), low_ - other.low_};
}
constexpr uint64_t Uint128::DivideNarrow(Uint128 n, uint64_t divisor, uint64_t& remainder) {
  // Restoring division, one bit at a time; the partial remainder stays
  // below the divisor, and its bit shifted out on the left is kept apart.
  uint64_t partial = n.high_;
  uint64_t rest = n.low_;
  uint64_t quotient = 0;
  for (int i = 0; i < 64; ++i) {
    const bool carry = (partial >> 63) != 0;
    partial = (partial << 1) | (rest >> 63);
    rest <<= 1;
    quotient <<= 1;
    if (carry || partial >= divisor) {
      partial -= divisor;
      quotient |= 1;
    }
  }
  remainder = partial;
  return quotient;
}

#endif

}  // namespace CHART2AUTO_UINT128_KIND
}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_UINT128_H_
