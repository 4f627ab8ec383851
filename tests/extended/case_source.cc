// The random operands of CaseSource, weighted toward the hard cases.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "extended/extended80_cases.h"

namespace chart2auto {
namespace {

constexpr int32_t kBias = Extended80::kBias;
constexpr uint64_t kIntegerBit = Extended80::kIntegerBit;

uint16_t Word(bool negative, int32_t exponent) {
  return static_cast<uint16_t>((negative ? 0x8000 : 0) | (exponent & 0x7FFF));
}

}  // namespace

// Tails that sit on, just below and just above the roundings that follow:
// to a double (11 bits dropped), to a six-byte real (24 bits dropped).
uint64_t CaseSource::Significand() {
  constexpr uint64_t kDoubleTails[] = {0x400, 0x3FF, 0x401, 0x000, 0x7FF, 0xC00};
  constexpr uint64_t kReal6Tails[] = {0x800000, 0x7FFFFF, 0x800001, 0xFFFFFF};
  const uint64_t random = Bits() | kIntegerBit;
  switch (Below(8)) {
    case 0: {  // a short significand: products and sums of such are often exact or ties
      const int width = 1 + static_cast<int>(Below(40));
      return ((Bits() >> (64 - width)) << (64 - width)) | kIntegerBit;
    }
    case 1:
      return (random & ~uint64_t{0x7FF}) | kDoubleTails[Below(6)];
    case 2:
      return (random & ~uint64_t{0xFFFFFF}) | kReal6Tails[Below(4)];
    case 3:  // one step from carrying into the exponent
      return ~uint64_t{0} << Below(12);
    case 4:
      return kIntegerBit | Below(4);
    default:
      return random;
  }
}

Extended80 CaseSource::Extended() {
  const bool negative = (Bits() & 1) != 0;
  const uint64_t pick = Below(40);
  int32_t exponent = kBias - 70 + static_cast<int32_t>(Below(140));  // ordinary magnitudes
  if (pick < 4) exponent = 1 + static_cast<int32_t>(Below(0x7FFE));
  if (pick >= 4 && pick < 6) exponent = 1 + static_cast<int32_t>(Below(70));       // tiny
  if (pick >= 6 && pick < 8) exponent = 0x7FFE - static_cast<int32_t>(Below(70));  // huge
  if (pick >= 8 && pick < 11) exponent = kBias - 1022 - 66 + static_cast<int32_t>(Below(70));
  if (pick >= 11 && pick < 14) exponent = kBias + 58 + static_cast<int32_t>(Below(8));  // ~2^64
  if (pick >= 14 && pick < 17) exponent = kBias - 2 + static_cast<int32_t>(Below(12));  // ~1
  switch (pick) {
    case 17:  // denormals, and pseudo-denormals with the integer bit
      return Extended80::FromImage(Word(negative, 0), Bits() >> Below(64));
    case 18:
      return Extended80::FromImage(Word(negative, 0), Below(3) == 0 ? kIntegerBit : 0);
    case 19:
      return Extended80::FromImage(Word(negative, 0x7FFF), kIntegerBit);  // infinity
    case 20:  // NaNs, quiet or signalling, and a few with the same significand
      return Extended80::FromImage(Word(negative, 0x7FFF),
                                   kIntegerBit | (Below(2) == 0 ? 1 + Below(4) : Bits()));
    case 21:  // unsupported: unnormals, pseudo-infinities and pseudo-NaNs
      if (Below(8) != 0) return Extended80::FromDouble(Double());
      return Extended80::FromImage(Word(negative, Below(2) == 0 ? 0x7FFF : exponent), Bits() >> 1);
    case 22:
    case 23:
    case 24:
      return Extended80::FromDouble(Double());
    case 25:
      return Extended80::FromInt32(Int32());
    default:
      return Extended80::FromImage(Word(negative, exponent), Significand());
  }
}

// A second operand related to the first: near its exponent (cancellation,
// carries), half a unit of it (ties), its negative, or a constant of the rules.
Extended80 CaseSource::PartnerOf(Extended80 a, Op op) {
  const bool negative = (Bits() & 1) != 0;
  const int32_t exponent = a.BiasedExponent() == 0 ? 1 : a.BiasedExponent();
  constexpr int32_t kTieDistances[] = {62, 63, 64, 65, 66, 67};
  const uint64_t pick = Below(16);
  if (pick < 4 && exponent < 0x7FFF) {
    const int32_t delta = static_cast<int32_t>(Below(7)) - 3;
    return Extended80::FromImage(Word(negative, exponent + delta), Significand());
  }
  if (pick < 7 && (op == Op::kAdd || op == Op::kSubtract) && exponent > 70 && exponent < 0x7FFF) {
    const int32_t distance = kTieDistances[Below(6)];
    return Extended80::FromImage(Word(negative, exponent - distance), kIntegerBit | Below(3));
  }
  if (pick == 7) return Below(2) == 0 ? a : a.Negated();
  if (pick == 8) {  // the constants of the rules: 400, 180, 100, 360, 1000.1, 0.33333
    constexpr uint64_t kConstants[][2] = {
        {0x4007, 0xC800000000000000}, {0x4006, 0xB400000000000000}, {0x4005, 0xC800000000000000},
        {0x4007, 0xB400000000000000}, {0x4008, 0xFA06666666666666}, {0x3FFD, 0xAAAA3AD18D25EDD0}};
    const auto& constant = kConstants[Below(6)];
    return Extended80::FromImage(static_cast<uint16_t>(constant[0]), constant[1]);
  }
  return Extended();
}

double CaseSource::Double() {
  switch (Below(12)) {
    case 0:
      return std::bit_cast<double>(Bits());
    case 1:  // subnormal, or near the smallest normal
      return std::bit_cast<double>((Bits() & 0x800FFFFFFFFFFFFF) | (Below(2) << 52));
    case 2: {
      constexpr uint64_t kSpecials[] = {0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                        0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000001,
                                        0x7FF0000000000001, 0x7FF4000000000000, 0x7FEFFFFFFFFFFFFF};
      return std::bit_cast<double>(kSpecials[Below(9)]);
    }
    case 3:  // tiny, around half a unit of 400 or 360 in 64 bits (2^-56)
      return std::ldexp(static_cast<double>(1 + Below(8)), -62 + static_cast<int>(Below(14))) *
             (Below(2) == 0 ? 1 : -1);
    case 4:  // huge, where 64 bits of a quotient by 360 matter
      return std::ldexp(static_cast<double>(Bits() >> 11), static_cast<int>(Below(1000)));
    case 5:
      return Angle() + 0.5;
    default:
      return Angle();
  }
}

// Angles of every size, often near a multiple of 360, and tiny ones whose
// sum with 360 or 180, rounded to 64 bits, lands on or beside the midpoint
// of two doubles (so that rounding once more to a double is a tie): about
// -(2^-45 + 2^-56) below 360.
double CaseSource::Angle() {
  const double sign = Below(2) == 0 ? 1 : -1;
  if (Below(8) == 0) {
    const double below = Below(4) == 0 ? 1 : -1;  // mostly below 360 and 180
    const int exponent = -47 + static_cast<int>(Below(4));
    const double nudge =
        std::ldexp(static_cast<double>(Below(3)) - 1, exponent - 11 - static_cast<int>(Below(4)));
    return below * (std::ldexp(1.0, exponent) + nudge);
  }
  const double turns = static_cast<double>(Below(2) == 0 ? Below(1000) : Bits() >> 20);
  switch (Below(4)) {
    case 0:
      return sign *
             std::ldexp(static_cast<double>(Bits() >> 11), -53 + static_cast<int>(Below(20)));
    case 1: {
      const double near = turns * 360;
      return sign * (Below(2) == 0 ? std::nextafter(near, 0.0) : std::nextafter(near, 1e300));
    }
    default:
      return sign *
             std::ldexp(static_cast<double>(Bits() >> 11), -53 + static_cast<int>(Below(80)));
  }
}

int32_t CaseSource::Int32() {
  switch (Below(4)) {
    case 0:
      return static_cast<int32_t>(static_cast<uint32_t>(Bits()));
    case 1: {
      constexpr int32_t kEdges[] = {0, 1, -1, 50, -50, 100, -100, 2147483647, -2147483647 - 1};
      return kEdges[Below(9)];
    }
    default:
      return static_cast<int32_t>(Below(200001)) - 100000;
  }
}

Case CaseSource::Next(Op op) {
  switch (op) {
    case Op::kAdd:
    case Op::kSubtract:
    case Op::kMultiply:
    case Op::kDivide: {
      const Extended80 a = Extended();
      return {op, Value::Of(a), Value::Of(PartnerOf(a, op))};
    }
    case Op::kTruncate:
    case Op::kToDouble:
      return {op, Value::Of(Extended()), {}};
    case Op::kFromInt32:
    case Op::kMarker150:
    case Op::kMarker250:
      return {op, Value::OfInt32(Int32()), {}};
    case Op::kOptionCode:
      return {op, Value::OfInt32(static_cast<int32_t>(Below(8))), {}};
    case Op::kNormalizeDegrees:
    case Op::kOpposite:
      return {op, Value::OfDouble(Below(2) == 0 ? Angle() : Double()), {}};
    default:  // Op::kFromDouble, Op::kExtraPoint
      return {op, Value::OfDouble(Double()), {}};
  }
}

}  // namespace chart2auto
