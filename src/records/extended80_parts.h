// The pieces that the extended arithmetic shares: classifying an image,
// taking it apart, and the one rounding that every result goes through.

#ifndef CHART2AUTO_RECORDS_EXTENDED80_PARTS_H_
#define CHART2AUTO_RECORDS_EXTENDED80_PARTS_H_

#include <bit>
#include <cstdint>

#include "records/extended80.h"
#include "records/uint128.h"

namespace chart2auto::extended80_parts {

// Every exact intermediate result fits 128 bits: a 64x64 product, a sum
// aligned with 62 bits to spare, a quotient with its guard bits.
using Wide = Uint128;

constexpr uint16_t kMaxExponent = Extended80::kExponentMask;
constexpr uint64_t kIntegerBit = Extended80::kIntegerBit;
constexpr uint64_t kHalf = uint64_t{1} << 63;
constexpr int32_t kBias = Extended80::kBias;

enum class Kind { kZero, kFinite, kInfinity, kNan, kUnsupported };

inline Kind KindOf(Extended80 x) {
  const uint64_t significand = x.Significand();
  const bool integerBit = (significand & kIntegerBit) != 0;
  switch (x.BiasedExponent()) {
    case 0:  // denormals, and pseudo-denormals with the integer bit set
      return significand == 0 ? Kind::kZero : Kind::kFinite;
    case kMaxExponent:
      if (!integerBit) return Kind::kUnsupported;
      return significand == kIntegerBit ? Kind::kInfinity : Kind::kNan;
    default:
      return integerBit ? Kind::kFinite : Kind::kUnsupported;
  }
}

inline uint16_t SignWord(bool negative) {
  return negative ? Extended80::kSignBit : 0;
}

inline Extended80 Zero(bool negative) {
  return Extended80::FromImage(SignWord(negative), 0);
}

inline Extended80 Infinity(bool negative) {
  return Extended80::FromImage(SignWord(negative) | kMaxExponent, kIntegerBit);
}

// A finite nonzero value taken apart, its significand normalized:
// value = significand * 2^(exponent - kBias - 63), exponent possibly below 1.
struct Unpacked {
  bool negative;
  int32_t exponent;
  uint64_t significand;
};

inline Unpacked Unpack(Extended80 x) {
  int32_t exponent = x.BiasedExponent();
  uint64_t significand = x.Significand();
  if (exponent == 0) {  // scaled as exponent 1, without the integer bit
    const int shift = std::countl_zero(significand);
    significand <<= shift;
    exponent = 1 - shift;
  }
  return {x.IsNegative(), exponent, significand};
}

// x shifted right, with every bit shifted out kept as bit 0 (a sticky bit).
inline Wide ShiftRightJamming(Wide x, int32_t shift) {
  if (shift <= 0) return x;
  if (shift >= 128) return Wide::FromLow(x.IsZero() ? 0 : 1);
  return (x >> shift) | Wide::FromLow((x << (128 - shift)).IsZero() ? 0 : 1);
}

// The one rounding of every operation: kept, the top 64 bits, and rest,
// the bits below them (its bit 0 set for any nonzero bits further down),
// rounded to nearest, ties to even. Exponent 0 is a denormal kept.
inline Extended80 RoundAndPack(bool negative, int32_t exponent, uint64_t kept, uint64_t rest) {
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
    if (++kept == 0) {
      kept = kIntegerBit;
      ++exponent;
    }
  }
  if (exponent == 0 && (kept & kIntegerBit) != 0) exponent = 1;  // rounded up out of the denormals
  if (exponent >= kMaxExponent) return Infinity(negative);
  return Extended80::FromImage(SignWord(negative) | static_cast<uint16_t>(exponent), kept);
}

// value = wide * 2^(exponent - kBias - 127), wide with bit 127 set. Below
// the normal range the value is first denormalized, so that it is rounded
// only once.
inline Extended80 Round(bool negative, int32_t exponent, Wide wide) {
  if (exponent < 1) {
    wide = ShiftRightJamming(wide, 1 - exponent);
    exponent = 0;
  }
  return RoundAndPack(negative, exponent, wide.High(), wide.Low());
}

inline bool IsNormal(Extended80 x) {
  return static_cast<uint16_t>(x.BiasedExponent() - 1) < kMaxExponent - 1 &&
         (x.Significand() & kIntegerBit) != 0;
}

inline Extended80 Quieted(Extended80 nan) {
  return Extended80::FromImage(nan.SignAndExponent(), nan.Significand() | Extended80::kQuietBit);
}

}  // namespace chart2auto::extended80_parts

#endif  // CHART2AUTO_RECORDS_EXTENDED80_PARTS_H_
