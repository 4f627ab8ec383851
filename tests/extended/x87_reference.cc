/*
 * Gives the x87 result of each case, as a reference for the software extended arithmetic. The
 * 80-bit operand images become host long doubles by laying out their bytes, the x87 computes with
 * the control word that UseExtendedPrecision sets, and FromLong reads the result back. The
 * chart-conversion sums go through ReferenceRule, which rounds intermediate values to six-byte
 * reals with ToReal6 and reads them back with FromReal6. EOverflow and EInvalidOp raised anywhere
 * below HardwareResult are caught there and become failure values.
 */
#include "extended/x87_reference.h"

#ifdef CHART2AUTO_HAS_X87_REFERENCE

#include <bit>
#include <cmath>
#include <cstring>

#include "base/failure.h"
#include "records/byte_order.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

// The control word is rewritten only when it differs, so repeated calls cost only a read.
void UseExtendedPrecision() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  if (word == 0x037F) return;
  word = 0x037F;
  asm volatile("fldcw %0" : : "m"(word));
}

// The significand fills bytes 0 to 7 and the sign and exponent fill bytes 8 and 9, the x87 layout;
// the padding bytes after them stay zero.
long double Long(Extended80 x) {
  uint8_t image[sizeof(long double)] = {};
  EncodeFixed64(image, x.Significand());
  EncodeFixed16(image + 8, x.SignAndExponent());
  long double value;
  std::memcpy(&value, image, sizeof value);
  return value;
}

// This is the inverse of Long; the padding bytes are ignored.
Extended80 FromLong(long double value) {
  uint8_t image[sizeof value];
  std::memcpy(image, &value, sizeof value);
  return Extended80::FromImage(DecodeFixed16(image + 8), DecodeFixed64(image));
}

// The exponent bits are all ones, the fraction is nonzero and the quiet bit 51 is clear. For
// example, 0x7FF0000000000001 is signalling and 0x7FF8000000000000 is not.
bool IsSignallingNan(uint64_t bits) {
  return (bits & 0x7FF0000000000000) == 0x7FF0000000000000 && (bits & 0x000FFFFFFFFFFFFF) != 0 &&
         (bits & 0x0008000000000000) == 0;
}

// The angle reduction as it was written for the x87.
double ReferenceNormalizeDegrees(double x) {
  if (!std::isfinite(x)) RaiseFailure<EInvalidOp>();
  // The result is rounded to double twice. For example, x = -720.5 gives turns = -2 and r = -0.5,
  // and because r is negative the second step gives 359.5.
  const long double turns = std::trunc(static_cast<long double>(x) / 360.0L);
  double r = static_cast<double>(x - turns * 360.0L);
  if (r < 0) r = static_cast<double>(r + 360.0L);
  return r;
}

// Any failure that ToReal6 raises reaches HardwareResult, which maps EOverflow and EInvalidOp to
// failure values.
Real6 EncodedBytes(long double value) {
  Real6 bytes;
  ToReal6(FromLong(value), bytes);
  return bytes;
}

Value Encoded(long double value) {
  return Value::OfReal6(EncodedBytes(value));
}

long double Decoded(const Real6& bytes) {
  return Long(FromReal6(bytes));
}

// The sums of the chart conversion, as they were written for the x87.
Value ReferenceRule(const Case& c) {
  constexpr Real6 kNear150_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x16};
  constexpr Real6 kNear250_1 = {0x88, 0x9A, 0x99, 0x99, 0x19, 0x7A};
  constexpr Real6 kOf8888 = {0x8E, 0x00, 0x00, 0x00, 0xE0, 0x0A};
  const double x = c.a.AsDouble();
  const int32_t i = c.a.AsInt32();
  switch (c.op) {
    case Op::kExtraPoint:
      // A signalling NaN is reported as invalid instead of being carried through the masked
      // arithmetic.
      if (IsSignallingNan(c.a.low)) return Value::Failure(Value::Type::kInvalid);
      return Encoded(static_cast<long double>(x) + 400.0L);
    case Op::kOpposite: {
      if (IsSignallingNan(c.a.low)) return Value::Failure(Value::Type::kInvalid);
      // The sum is rounded to double before the reduction. For example, 200 becomes 380 and then
      // 20.
      const double r = ReferenceNormalizeDegrees(static_cast<double>(x + 180.0L));
      return Encoded(r);
    }
    case Op::kMarker150:
    case Op::kMarker250:
      // The quotient is computed in extended precision. For example, i = 25 adds 0.25 to the
      // decoded base.
      return Encoded(Decoded(c.op == Op::kMarker150 ? kNear150_1 : kNear250_1) +
                     static_cast<long double>(i) / 100.0L);
    // Only kOptionCode reaches this branch. Each step goes through a six-byte real, so each
    // addition starts from a rounded slot. For example, i = 4 gives 8888, then 9888.1 after
    // encoding, then that value plus 0.33333.
    default: {  // Op::kOptionCode
      Real6 slot{};
      if ((i & 1) == 0) slot = kOf8888;
      if ((i & 2) == 0) slot = EncodedBytes(Decoded(slot) + 1000.1L);
      if ((i & 4) != 0) slot = EncodedBytes(Decoded(slot) + 0.33333L);
      return Value::OfReal6(slot);
    }
  }
}

}  // namespace

Value HardwareResult(const Case& c) {
  UseExtendedPrecision();
  // Both operands are converted even for one-operand operations; a default b is the zero extended
  // image.
  const long double a = Long(c.a.AsExtended());
  const long double b = Long(c.b.AsExtended());
  try {
    switch (c.op) {
      case Op::kAdd:
        return Value::Of(FromLong(a + b));
      case Op::kSubtract:
        return Value::Of(FromLong(a - b));
      case Op::kMultiply:
        return Value::Of(FromLong(a * b));
      case Op::kDivide:
        return Value::Of(FromLong(a / b));
      case Op::kTruncate:
        return Value::Of(FromLong(std::trunc(a)));
      case Op::kToDouble:
        return Value::OfDouble(static_cast<double>(a));
      case Op::kFromDouble:
        return Value::Of(FromLong(static_cast<long double>(c.a.AsDouble())));
      case Op::kFromInt32:
        return Value::Of(FromLong(static_cast<long double>(c.a.AsInt32())));
      case Op::kNormalizeDegrees:
        return Value::OfDouble(ReferenceNormalizeDegrees(c.a.AsDouble()));
      // The chart-conversion sums are handled by ReferenceRule.
      default:
        return ReferenceRule(c);
    }
  } catch (const EOverflow&) {
    return Value::Failure(Value::Type::kOverflow);
  } catch (const EInvalidOp&) {
    return Value::Failure(Value::Type::kInvalid);
  }
}

}  // namespace chart2auto

#endif  // CHART2AUTO_HAS_X87_REFERENCE
