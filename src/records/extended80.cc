#include "records/extended80.h"

#include <bit>
#include <utility>

#include "records/uint128.h"

namespace chart2auto {
namespace {

// Every exact intermediate result fits 128 bits: a 64x64 product, a sum
// aligned with 62 bits to spare, a quotient with its guard bits.
using Wide = Uint128;

constexpr uint16_t kMaxExponent = Extended80::kExponentMask;
constexpr uint64_t kIntegerBit = Extended80::kIntegerBit;
constexpr uint64_t kHalf = uint64_t{1} << 63;
constexpr int32_t kBias = Extended80::kBias;

enum class Kind { kZero, kFinite, kInfinity, kNan, kUnsupported };

Kind KindOf(Extended80 x) {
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

uint16_t SignWord(bool negative) {
  return negative ? Extended80::kSignBit : 0;
}

Extended80 Zero(bool negative) {
  return Extended80::FromImage(SignWord(negative), 0);
}

Extended80 Infinity(bool negative) {
  return Extended80::FromImage(SignWord(negative) | kMaxExponent, kIntegerBit);
}

// A finite nonzero value taken apart, its significand normalized:
// value = significand * 2^(exponent - kBias - 63), exponent possibly below 1.
struct Unpacked {
  bool negative;
  int32_t exponent;
  uint64_t significand;
};

Unpacked Unpack(Extended80 x) {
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
Wide ShiftRightJamming(Wide x, int32_t shift) {
  if (shift <= 0) return x;
  if (shift >= 128) return Wide::FromLow(x.IsZero() ? 0 : 1);
  return (x >> shift) | Wide::FromLow((x << (128 - shift)).IsZero() ? 0 : 1);
}

// The one rounding of every operation. value = wide * 2^(exponent - kBias - 127),
// wide with bit 127 set; bit 0 set stands for any nonzero bits below it.
// Rounds to 64 bits, nearest, ties to even; below the normal range the
// value is first denormalized, so that it is rounded only once.
Extended80 Round(bool negative, int32_t exponent, Wide wide) {
  if (exponent < 1) {
    wide = ShiftRightJamming(wide, 1 - exponent);
    exponent = 0;
  }
  uint64_t kept = wide.High();
  const uint64_t rest = wide.Low();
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

// A finite value in its one canonical image (pseudo-denormals are not).
Extended80 Canonical(Extended80 x) {
  if (KindOf(x) == Kind::kZero) return x;
  const Unpacked u = Unpack(x);
  return Round(u.negative, u.exponent, Wide(u.significand, 0));
}

Extended80 Quieted(Extended80 nan) {
  return Extended80::FromImage(nan.SignAndExponent(), nan.Significand() | Extended80::kQuietBit);
}

// The result when an operand is unsupported or a NaN; none otherwise.
bool PropagateNan(Extended80 a, Extended80 b, Kind ka, Kind kb, Extended80& result) {
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) {
    result = Extended80::Indefinite();
  } else if (ka == Kind::kNan && kb == Kind::kNan) {
    const bool takeA = a.Significand() > b.Significand() ||
                       (a.Significand() == b.Significand() && !a.IsNegative());
    result = Quieted(takeA ? a : b);
  } else if (ka == Kind::kNan || kb == Kind::kNan) {
    result = Quieted(ka == Kind::kNan ? a : b);
  } else {
    return false;
  }
  return true;
}

Extended80 AddFinite(Unpacked x, Unpacked y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);  // |x| >= |y|
  }
  // Two bits of headroom above for a carry, 62 below for what y loses.
  const Wide big = Wide::FromLow(x.significand) << 62;
  const Wide small = ShiftRightJamming(Wide::FromLow(y.significand) << 62, x.exponent - y.exponent);
  const Wide sum = x.negative == y.negative ? big + small : big - small;
  if (sum.IsZero()) return Extended80();  // exact cancellation gives +0
  const int shift = sum.CountLeadingZeros();
  return Round(x.negative, x.exponent + 2 - shift, sum << shift);
}

// x / y * 2^126, its last bit set when inexact (a sticky bit), in
// [2^125, 2^127). REQUIRES: bit 63 set in x and in y.
Wide JammedQuotient(uint64_t x, uint64_t y) {
  const bool top = x >= y;  // the quotient's 65th bit
  uint64_t remainder = 0;
  const uint64_t quotient = Wide::DivideNarrow(Wide(top ? x - y : x, 0), y, remainder);
  uint64_t guard = 0;  // two more bits by long division
  for (int i = 0; i < 2; ++i) {
    const bool carry = (remainder >> 63) != 0;
    remainder <<= 1;
    const bool bit = carry || remainder >= y;
    if (bit) remainder -= y;
    guard = (guard << 1) | (bit ? 1 : 0);
  }
  return (((Wide(top ? 1 : 0, quotient) << 2) | Wide::FromLow(guard)) << 60) |
         Wide::FromLow(remainder != 0 ? 1 : 0);
}

}  // namespace

Extended80 Extended80::FromDouble(double value) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const uint16_t sign = SignWord((bits >> 63) != 0);
  const auto exponent = static_cast<int32_t>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (exponent == 0x7FF) {
    if (fraction == 0) return Infinity(sign != 0);
    return FromImage(sign | kMaxExponent, kIntegerBit | kQuietBit | (fraction << 11));
  }
  if (exponent == 0) {
    if (fraction == 0) return FromImage(sign, 0);
    const int shift = std::countl_zero(fraction);  // a double subnormal: fraction * 2^-1074
    return FromImage(sign | static_cast<uint16_t>(kBias + 63 - 1074 - shift), fraction << shift);
  }
  return FromImage(sign | static_cast<uint16_t>(exponent - 1023 + kBias),
                   kIntegerBit | (fraction << 11));
}

Extended80 Extended80::FromInt32(int32_t value) {
  if (value == 0) return Extended80();
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(int64_t{value})
                                       : static_cast<uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  return FromImage(SignWord(value < 0) | static_cast<uint16_t>(kBias + 63 - shift),
                   magnitude << shift);
}

double Extended80::ToDouble() const {
  const uint64_t sign = IsNegative() ? uint64_t{1} << 63 : 0;
  switch (KindOf(*this)) {
    case Kind::kUnsupported:
      return std::bit_cast<double>(0xFFF8000000000000);
    case Kind::kNan:
      return std::bit_cast<double>(sign | 0x7FF8000000000000 |
                                   ((significand_ >> 11) & ((uint64_t{1} << 52) - 1)));
    case Kind::kInfinity:
      return std::bit_cast<double>(sign | 0x7FF0000000000000);
    case Kind::kZero:
      return std::bit_cast<double>(sign);
    case Kind::kFinite:
      break;
  }
  const Unpacked u = Unpack(*this);
  const int32_t exponent = u.exponent - kBias + 1023;
  if (exponent >= 0x7FF) return std::bit_cast<double>(sign | 0x7FF0000000000000);
  // Keep 53 bits, or fewer for a double subnormal.
  const int32_t shift = 11 + (exponent < 1 ? 1 - exponent : 0);
  if (shift > 64) return std::bit_cast<double>(sign);  // below half the smallest subnormal
  uint64_t kept = shift == 64 ? 0 : u.significand >> shift;
  const uint64_t rest = u.significand << (64 - shift);
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
  // The integer bit adds into the exponent field, and so does a carry.
  uint64_t bits = exponent < 1 ? kept : (static_cast<uint64_t>(exponent - 1) << 52) + kept;
  if (bits >= 0x7FF0000000000000) bits = 0x7FF0000000000000;
  return std::bit_cast<double>(sign | bits);
}

Extended80 Extended80::Truncated() const {
  switch (KindOf(*this)) {
    case Kind::kUnsupported:
      return Indefinite();
    case Kind::kNan:
      return Quieted(*this);
    case Kind::kInfinity:
    case Kind::kZero:
      return *this;
    case Kind::kFinite:
      break;
  }
  const int32_t unbiased = BiasedExponent() - kBias;
  if (BiasedExponent() == 0 || unbiased < 0) return Zero(IsNegative());
  if (unbiased >= 63) return *this;
  return FromImage(signAndExponent_, significand_ & (~uint64_t{0} << (63 - unbiased)));
}

Extended80 operator+(Extended80 a, Extended80 b) {
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  Extended80 result;
  if (PropagateNan(a, b, ka, kb, result)) return result;
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == kb && a.IsNegative() != b.IsNegative()) return Extended80::Indefinite();
    return ka == Kind::kInfinity ? a : b;
  }
  if (ka == Kind::kZero) {
    return kb == Kind::kZero ? Zero(a.IsNegative() && b.IsNegative()) : Canonical(b);
  }
  if (kb == Kind::kZero) return Canonical(a);
  return AddFinite(Unpack(a), Unpack(b));
}

Extended80 operator-(Extended80 a, Extended80 b) {
  // A NaN subtrahend keeps its sign.
  return a + (b.IsNan() || KindOf(b) == Kind::kUnsupported ? b : b.Negated());
}

Extended80 operator*(Extended80 a, Extended80 b) {
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  Extended80 result;
  if (PropagateNan(a, b, ka, kb, result)) return result;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == Kind::kZero || kb == Kind::kZero) return Extended80::Indefinite();
    return Infinity(negative);
  }
  if (ka == Kind::kZero || kb == Kind::kZero) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  const Wide product = Wide::Product(x.significand, y.significand);  // in [2^126, 2^128)
  const int shift = product.CountLeadingZeros();
  return Round(negative, x.exponent + y.exponent - kBias + 1 - shift, product << shift);
}

Extended80 operator/(Extended80 a, Extended80 b) {
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  Extended80 result;
  if (PropagateNan(a, b, ka, kb, result)) return result;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (ka == Kind::kInfinity) {
    return kb == Kind::kInfinity ? Extended80::Indefinite() : Infinity(negative);
  }
  if (kb == Kind::kInfinity) return Zero(negative);
  if (kb == Kind::kZero) return ka == Kind::kZero ? Extended80::Indefinite() : Infinity(negative);
  if (ka == Kind::kZero) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  const Wide quotient = JammedQuotient(x.significand, y.significand);
  const int shift = quotient.CountLeadingZeros();
  return Round(negative, x.exponent - y.exponent + kBias + 1 - shift, quotient << shift);
}

}  // namespace chart2auto
