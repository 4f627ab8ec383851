#include "records/extended80.h"

#include <bit>

#include "records/extended80_parts.h"

namespace chart2auto {

using namespace extended80_parts;

// Handles every double class: NaN keeps its fraction and gains the quiet bit, infinity and signed
// zero map directly, subnormals are normalized, and the final return handles normal values.
Extended80 Extended80::FromDoubleOtherThanNormal(double value) {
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
    // A subnormal fraction has at most 52 bits, so shift is at least 12; shifting puts the top set
    // bit at bit 63. Example: fraction 1 gives shift 63 and exponent kBias - 1074, that is
    // 2^-1074.
    const int shift = std::countl_zero(fraction);  // a double subnormal: fraction * 2^-1074
    return FromImage(sign | static_cast<uint16_t>(kBias + 63 - 1074 - shift), fraction << shift);
  }
  return FromImage(sign | static_cast<uint16_t>(exponent - 1023 + kBias),
                   kIntegerBit | (fraction << 11));
}

Extended80 Extended80::FromInt32(int32_t value) {
  if (value == 0) return Extended80();
  // Negating through int64 gives INT32_MIN the magnitude 2^31 without overflow; it then has shift
  // 32 and exponent kBias + 31.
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
      // Encodings KindOf rejects become the negative quiet NaN that x86 uses as its default
      // ("indefinite") NaN.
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
  // At shift 64 nothing is kept, and rest is the whole significand, so it can still round up to
  // the smallest subnormal.
  if (shift > 64) return std::bit_cast<double>(sign);  // below half the smallest subnormal
  uint64_t kept = shift == 64 ? 0 : u.significand >> shift;
  const uint64_t rest = u.significand << (64 - shift);
  // rest holds the dropped bits aligned at the top; above half rounds up, and exactly half rounds
  // up only to make kept even.
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
  // The integer bit adds into the exponent field, and so does a carry.
  uint64_t bits = exponent < 1 ? kept : (static_cast<uint64_t>(exponent - 1) << 52) + kept;
  // A carry past the largest finite double becomes infinity.
  if (bits >= 0x7FF0000000000000) bits = 0x7FF0000000000000;
  return std::bit_cast<double>(sign | bits);
}

// Rounds toward zero: unsupported encodings give the indefinite value and NaNs come back quieted.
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
  // A biased exponent of 0 or an unbiased exponent below 0 means magnitude below 1, so the result
  // is a zero of the same sign.
  if (BiasedExponent() == 0 || unbiased < 0) return Zero(IsNegative());
  if (unbiased >= 63) return *this;
  // Keeps the integer bit and the top unbiased fraction bits. Example: 2.75 has unbiased 1, so the
  // mask keeps two bits, giving 2.
  return FromImage(signAndExponent_, significand_ & (~uint64_t{0} << (63 - unbiased)));
}

}  // namespace chart2auto
