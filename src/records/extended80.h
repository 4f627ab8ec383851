// An extended-precision number held as its 80-bit image, with arithmetic
// done in software so that every host computes the same bits.
//
//   sign-and-exponent word  bit 15 sign; bits 14..0 exponent, bias 16383
//   significand             64 bits; bit 63 is the explicit integer bit
//
// Exponent 0x7FFF with significand 2^63 is an infinity; with the integer
// bit and any other bits a NaN (bit 62 set: quiet). Exponent 0 with the
// integer bit clear is zero or a denormal. Images that the hardware rejects
// (the integer bit clear under a nonzero exponent) are "unsupported": every
// operation turns them into the default NaN, as it does an invalid operation.
//
// Each operation rounds once, to 64 significant bits, to nearest with ties
// to even, with gradual underflow and overflow to infinity; faults are
// masked and give the hardware's default results. NaN operands propagate
// quieted: of two NaNs the one with the larger significand, then the
// positive one.

#ifndef CHART2AUTO_RECORDS_EXTENDED80_H_
#define CHART2AUTO_RECORDS_EXTENDED80_H_

#include <bit>
#include <cstdint>

namespace chart2auto {

class Extended80 {
 public:
  static constexpr uint16_t kSignBit = 0x8000;
  static constexpr uint16_t kExponentMask = 0x7FFF;
  static constexpr int32_t kBias = 16383;
  static constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
  static constexpr uint64_t kQuietBit = uint64_t{1} << 62;

  // Positive zero.
  constexpr Extended80() = default;

  static constexpr Extended80 FromImage(uint16_t signAndExponent, uint64_t significand) {
    return Extended80(signAndExponent, significand);
  }
  // Exact. A signalling NaN comes back quiet, as loading it does.
  static Extended80 FromDouble(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    const auto exponent = static_cast<uint32_t>(bits >> 52) & 0x7FF;
    if (exponent - 1 >= 0x7FE) return FromDoubleOtherThanNormal(value);
    // The fraction moves up under the integer bit, which covers the
    // exponent's lowest bit shifted along with it.
    return Extended80(static_cast<uint16_t>(((bits >> 48) & kSignBit) | (exponent - 1023 + kBias)),
                      kIntegerBit | (bits << 11));
  }
  // Exact.
  static Extended80 FromInt32(int32_t value);
  // The default NaN of an invalid operation.
  static constexpr Extended80 Indefinite() { return Extended80(0xFFFF, kIntegerBit | kQuietBit); }

  constexpr uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr uint64_t Significand() const { return significand_; }
  constexpr bool IsNegative() const { return (signAndExponent_ & kSignBit) != 0; }
  constexpr uint16_t BiasedExponent() const { return signAndExponent_ & kExponentMask; }
  constexpr bool IsNan() const {
    return BiasedExponent() == kExponentMask && (significand_ & ~kIntegerBit) != 0;
  }
  constexpr bool IsInfinity() const {
    return BiasedExponent() == kExponentMask && significand_ == kIntegerBit;
  }
  constexpr Extended80 Negated() const {
    return Extended80(signAndExponent_ ^ kSignBit, significand_);
  }
  // Images compared bit for bit (not numerically: -0 differs from +0, and a
  // NaN is identical to itself).
  constexpr bool IsIdenticalTo(Extended80 other) const {
    return signAndExponent_ == other.signAndExponent_ && significand_ == other.significand_;
  }

  // Rounded to a double as storing it does: to nearest, ties to even, with
  // double subnormals and overflow to infinity; a NaN keeps its sign and
  // top 52 significand bits and becomes quiet.
  double ToDouble() const;

  // The integer part, toward zero, as an extended value (no range limit;
  // -0.5 gives -0).
  Extended80 Truncated() const;

  friend Extended80 operator+(Extended80 a, Extended80 b);
  friend Extended80 operator-(Extended80 a, Extended80 b);
  friend Extended80 operator*(Extended80 a, Extended80 b);
  friend Extended80 operator/(Extended80 a, Extended80 b);

 private:
  constexpr Extended80(uint16_t signAndExponent, uint64_t significand)
      : signAndExponent_(signAndExponent), significand_(significand) {}

  static Extended80 FromDoubleOtherThanNormal(double value);

  uint16_t signAndExponent_ = 0;
  uint64_t significand_ = 0;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_EXTENDED80_H_
