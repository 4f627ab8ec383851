// Sums, differences, products and quotients of extended values.

#include <bit>
#include <utility>

#include "records/extended80.h"
#include "records/extended80_parts.h"

namespace chart2auto {
namespace {

using namespace extended80_parts;

// The sum of two normal values whose exponents differ by 63 at most and
// whose sum stays normal: the aligned operands fit 128 bits, so the sum is
// exact before its one rounding. False when the sum is not of that kind.
bool AddNearby(Extended80 a, Extended80 b, Extended80& result) {
  if (a.BiasedExponent() < b.BiasedExponent() ||
      (a.BiasedExponent() == b.BiasedExponent() && a.Significand() < b.Significand())) {
    std::swap(a, b);  // |a| >= |b|
  }
  int32_t exponent = a.BiasedExponent();
  const int32_t distance = exponent - b.BiasedExponent();
  if (distance > 63) return false;
  uint64_t kept = a.Significand();
  const uint64_t high = b.Significand() >> distance;  // b aligned: high, then low below
  const uint64_t low = distance == 0 ? 0 : b.Significand() << (64 - distance);
  uint64_t rest = low;
  if (a.IsNegative() == b.IsNegative()) {
    kept += high;
    if (kept < high) {  // carried out: one bit down, the bit shifted out kept as sticky
      rest = (kept << 63) | (low >> 1) | (low & 1);
      kept = (kept >> 1) | kIntegerBit;
      ++exponent;
    }
  } else {
    rest = 0 - low;
    kept = kept - high - (low != 0 ? 1 : 0);
    if (kept == 0) {  // cancelled down into the low word, or entirely
      if (rest == 0) {
        result = Extended80();
        return true;
      }
      kept = rest;
      rest = 0;
      exponent -= 64;
    }
    const int shift = std::countl_zero(kept);
    if (shift != 0) {
      kept = (kept << shift) | (rest >> (64 - shift));
      rest <<= shift;
      exponent -= shift;
    }
    if (exponent < 1) return false;
  }
  result = RoundAndPack(a.IsNegative(), exponent, kept, rest);
  return true;
}

// A finite value in its one canonical image (pseudo-denormals are not).
Extended80 Canonical(Extended80 x) {
  if (IsNormal(x) || KindOf(x) == Kind::kZero) return x;
  const Unpacked u = Unpack(x);
  return Round(u.negative, u.exponent, Wide(u.significand, 0));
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
  if ((y & 0xFFFFFFFF) == 0) {         // a short divisor (100, 360): three narrow divisions
    const uint64_t divisor = y >> 32;  // x / y * 2^66 = x * 2^34 / divisor
    const uint64_t high = x / divisor;
    const uint64_t middle = ((x % divisor) << 32) / divisor;
    const uint64_t middleRest = ((x % divisor) << 32) % divisor;
    const uint64_t low = (middleRest << 2) / divisor;
    const bool inexact = (middleRest << 2) % divisor != 0;
    return ((Wide(high >> 30, (high << 34) | (middle << 2) | low)) << 60) |
           Wide::FromLow(inexact ? 1 : 0);
  }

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

// Sums that AddNearby does not take: zeros, denormals, infinities, NaNs,
// far exponents, results below the normal range.
[[gnu::noinline]] Extended80 AddAnything(Extended80 a, Extended80 b) {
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

Extended80 Multiply(Unpacked x, Unpacked y) {
  const Wide product = Wide::Product(x.significand, y.significand);  // in [2^126, 2^128)
  const int shift = product.CountLeadingZeros();
  return Round(x.negative != y.negative, x.exponent + y.exponent - kBias + 1 - shift,
               product << shift);
}

Extended80 Divide(Unpacked x, Unpacked y) {
  const Wide quotient = JammedQuotient(x.significand, y.significand);
  const int shift = quotient.CountLeadingZeros();
  return Round(x.negative != y.negative, x.exponent - y.exponent + kBias + 1 - shift,
               quotient << shift);
}

// Products and quotients of anything but two normal values.
[[gnu::noinline]] Extended80 MultiplyAnything(Extended80 a, Extended80 b) {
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
  return Multiply(Unpack(a), Unpack(b));
}

[[gnu::noinline]] Extended80 DivideAnything(Extended80 a, Extended80 b) {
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
  return Divide(Unpack(a), Unpack(b));
}

}  // namespace

Extended80 operator+(Extended80 a, Extended80 b) {
  Extended80 result;
  const bool normalA = IsNormal(a);
  const bool normalB = IsNormal(b);
  if (normalA && normalB && AddNearby(a, b, result)) return result;
  if (normalA && b.BiasedExponent() == 0 && b.Significand() == 0) return a;  // x + 0 = x
  if (normalB && a.BiasedExponent() == 0 && a.Significand() == 0) return b;
  return AddAnything(a, b);
}

Extended80 operator-(Extended80 a, Extended80 b) {
  // A NaN subtrahend keeps its sign.
  return a + (b.IsNan() || KindOf(b) == Kind::kUnsupported ? b : b.Negated());
}

Extended80 operator*(Extended80 a, Extended80 b) {
  if (!IsNormal(a) || !IsNormal(b)) return MultiplyAnything(a, b);
  return Multiply({a.IsNegative(), a.BiasedExponent(), a.Significand()},
                  {b.IsNegative(), b.BiasedExponent(), b.Significand()});
}

Extended80 operator/(Extended80 a, Extended80 b) {
  if (!IsNormal(a) || !IsNormal(b)) return DivideAnything(a, b);
  return Divide({a.IsNegative(), a.BiasedExponent(), a.Significand()},
                {b.IsNegative(), b.BiasedExponent(), b.Significand()});
}

}  // namespace chart2auto
