// Cases of the extended arithmetic, one operation on one or two operands,
// with their results: written as text lines for the committed vectors,
// computed in software here, and by the hardware where there is one
// (x87_reference.h). Random cases lean toward what breaks arithmetic:
// ties, carries, exponent limits, subnormal doubles, NaNs.

#ifndef CHART2AUTO_TESTS_EXTENDED_EXTENDED80_CASES_H_
#define CHART2AUTO_TESTS_EXTENDED_EXTENDED80_CASES_H_

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "records/extended80.h"

namespace chart2auto {

enum class Op {
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kTruncate,
  kToDouble,
  kFromDouble,
  kFromInt32,
  kNormalizeDegrees,  // the whole reduction of an angle
  kExtraPoint,        // a chart double + 400, encoded (extraPoints slot 2)
  kOpposite,          // point 18 + 180, rounded, reduced, encoded (cusps slot 4)
  kMarker150,         // about 150.1 + auxInteger / 100, encoded
  kMarker250,         // about 250.1 + auxInteger / 100, encoded
  kOptionCode,        // flags 1 to 3 in bits 0 to 2: 8888, + 1000.1, + 0.33333
};
inline constexpr Op kAllOps[] = {
    Op::kAdd,      Op::kSubtract,   Op::kMultiply,  Op::kDivide,           Op::kTruncate,
    Op::kToDouble, Op::kFromDouble, Op::kFromInt32, Op::kNormalizeDegrees, Op::kExtraPoint,
    Op::kOpposite, Op::kMarker150,  Op::kMarker250, Op::kOptionCode};

const char* OpName(Op op);

// An operand or a result. Text: "4007:C800000000000000" (extended image),
// "d:400921FB54442D18" (double bits), "i:-25" (int32), "r:88 9A ...",
// written "r:889A99991916" (six-byte real, file order), "overflow" and
// "invalid" (the failures EOverflow and EInvalidOp).
struct Value {
  enum class Type { kExtended, kDouble, kInt32, kReal6, kOverflow, kInvalid };
  Type type = Type::kExtended;
  uint16_t high = 0;  // extended: sign and exponent
  uint64_t low = 0;   // extended: significand; double: bits; int32; six-byte real

  static Value Of(Extended80 x) { return {Type::kExtended, x.SignAndExponent(), x.Significand()}; }
  static Value OfDouble(double d);
  static Value OfInt32(int32_t i) { return {Type::kInt32, 0, static_cast<uint32_t>(i)}; }
  static Value OfReal6(std::span<const uint8_t, 6> bytes);
  static Value Failure(Type type) { return {type, 0, 0}; }
  Extended80 AsExtended() const { return Extended80::FromImage(high, low); }
  double AsDouble() const;
  int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(low)); }
  bool operator==(const Value&) const = default;
};

struct Case {
  Op op;
  Value a;
  Value b;  // the second operand of the four arithmetic operations
};

std::string Format(const Value& value);
// "op a [b] result"; parsing returns false on anything else.
std::string FormatLine(const Case& c, const Value& result);
bool ParseLine(std::string_view line, Case& c, Value& result);

// The result of the case as this build's software computes it.
Value SoftwareResult(const Case& c);

// Random cases of one operation, the same sequence for the same seed on
// every host.
class CaseSource {
 public:
  explicit CaseSource(uint64_t seed) : random_(seed) {}
  Case Next(Op op);

 private:
  uint64_t Bits() { return random_(); }
  uint64_t Below(uint64_t n) { return Bits() % n; }
  uint64_t Significand();
  Extended80 Extended();
  Extended80 PartnerOf(Extended80 a, Op op);
  double Double();
  double Angle();
  int32_t Int32();

  std::mt19937_64 random_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_EXTENDED_EXTENDED80_CASES_H_
