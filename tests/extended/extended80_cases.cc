/*
 * Writes cases of extended arithmetic as text lines, reads them back, and computes each case's
 * result in software. A line holds an op name, one or two operands and the result, each a hex
 * image, "d:" double bits, "r:" six bytes, "i:" integer or a failure word. SoftwareResult applies
 * arithmetic ops to Extended80 directly, and applies conversion rules by converting a built chart
 * and reading the target field.
 */
#include "extended/extended80_cases.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <vector>

#include "base/failure.h"
#include "convert/convert_chart.h"
#include "convert/normalize_degrees.h"
#include "records/real6.h"
#include "support/chart_builder.h"

namespace chart2auto {
namespace {

// OpName indexes this by the Op's numeric value, so the order follows the enumeration.
constexpr const char* kOpNames[] = {"add",      "sub",       "mul",       "div",       "trunc",
                                    "todouble", "widen",     "fromint32", "normalize", "extra",
                                    "opposite", "marker150", "marker250", "option"};

uint64_t ParseHex(std::string_view text, bool& ok) {
  uint64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // ok only ever turns false, so one bad field spoils the value; the text must be nonempty and
  // wholly consumed, so "12x" fails.
  ok = ok && result.ec == std::errc() && result.ptr == text.data() + text.size() && !text.empty();
  return value;
}

std::optional<Value> ParseValue(std::string_view text) {
  bool ok = true;
  if (text == "overflow") return Value::Failure(Value::Type::kOverflow);
  if (text == "invalid") return Value::Failure(Value::Type::kInvalid);
  // Four hex digits of sign and exponent, a colon and sixteen of significand: 4 + 1 + 16 = 21
  // characters.
  if (text.size() == 21 && text[4] == ':') {
    const auto high = static_cast<uint16_t>(ParseHex(text.substr(0, 4), ok));
    const uint64_t low = ParseHex(text.substr(5), ok);
    if (ok) return Value{Value::Type::kExtended, high, low};
  } else if (text.starts_with("d:") && text.size() == 18) {
    const uint64_t bits = ParseHex(text.substr(2), ok);
    if (ok) return Value{Value::Type::kDouble, 0, bits};
  } else if (text.starts_with("r:") && text.size() == 14) {
    const uint64_t bytes = ParseHex(text.substr(2), ok);
    if (ok) return Value{Value::Type::kReal6, 0, bytes};
  } else if (text.starts_with("i:")) {
    int32_t i = 0;
    const auto result = std::from_chars(text.data() + 2, text.data() + text.size(), i);
    if (result.ec == std::errc() && result.ptr == text.data() + text.size()) {
      return Value::OfInt32(i);
    }
  }
  return std::nullopt;
}

int Operands(Op op) {
  // The arithmetic ops come first in Op, up to kDivide, and take two operands; all later ops take
  // one.
  return op <= Op::kDivide ? 2 : 1;
}

uint8_t Bit(int32_t value, int bit) {
  return static_cast<uint8_t>((value >> bit) & 1);
}

// The record after converting a chart of zeros with the changes made by set.
template <typename Set>
Value Converted(Set set, size_t targetOffset) {
  ChartBuilder chart;
  set(chart);
  AutoRecord target{};
  // Overflow and invalid-operation exceptions become failure values, so a case expecting
  // "overflow" or "invalid" compares like any result.
  try {
    ConvertChart(chart.Build(), target);
  } catch (const EOverflow&) {
    return Value::Failure(Value::Type::kOverflow);
  } catch (const EInvalidOp&) {
    return Value::Failure(Value::Type::kInvalid);
  }
  return Value::OfReal6(target.Real(targetOffset));
}

Value ConvertedRule(const Case& c) {
  namespace af = auto_field;
  // The operand's low word serves as double bits for the point rules, and AsInt32 gives the
  // integer for the marker and option rules.
  const uint64_t bits = c.a.low;
  const int32_t i = c.a.AsInt32();
  switch (c.op) {
    case Op::kExtraPoint:
      return Converted([&](ChartBuilder& b) { b.DoubleBits(PointLongitudeOffset(21), bits); },
                       SlotOffset(af::kExtraPoints, 2));
    case Op::kOpposite:
      return Converted(
          [&](ChartBuilder& b) { b.HouseSystem(4).DoubleBits(PointLongitudeOffset(18), bits); },
          SlotOffset(af::kCusps, 4));
    case Op::kMarker150:
    case Op::kMarker250: {
      // Flag 4 is set for both marker ops; flag 5 tells kMarker250 from kMarker150, and the
      // integer goes in as AuxInteger.
      const uint8_t flag5 = c.op == Op::kMarker250 ? 1 : 0;
      return Converted([&](ChartBuilder& b) { b.Flag(4, 1).Flag(5, flag5).AuxInteger(i); },
                       af::kMarkerCode);
    }
    default:  // Op::kOptionCode
      // The integer's low three bits set flags 1 to 3: 5 sets flags 1 and 3 and clears flag 2.
      return Converted(
          [&](ChartBuilder& b) { b.Flag(1, Bit(i, 0)).Flag(2, Bit(i, 1)).Flag(3, Bit(i, 2)); },
          SlotOffset(af::kValuesC, 1));
  }
}

}  // namespace

const char* OpName(Op op) {
  return kOpNames[static_cast<int>(op)];
}

Value Value::OfDouble(double d) {
  return {Type::kDouble, 0, std::bit_cast<uint64_t>(d)};
}

Value Value::OfReal6(std::span<const uint8_t, 6> bytes) {
  uint64_t word = 0;
  // The first byte lands highest, so "r:" shows the twelve hex digits in storage order.
  for (uint8_t byte : bytes) word = (word << 8) | byte;
  return {Type::kReal6, 0, word};
}

double Value::AsDouble() const {
  return std::bit_cast<double>(low);
}

std::string Format(const Value& value) {
  char text[32];
  switch (value.type) {
    case Value::Type::kExtended:
      // This layout must match ParseValue's check of 21 characters with a colon at index 4.
      std::snprintf(text, sizeof text, "%04X:%016llX", value.high,
                    static_cast<unsigned long long>(value.low));
      return text;
    case Value::Type::kDouble:
      std::snprintf(text, sizeof text, "d:%016llX", static_cast<unsigned long long>(value.low));
      return text;
    case Value::Type::kInt32:
      return "i:" + std::to_string(value.AsInt32());
    case Value::Type::kReal6:
      std::snprintf(text, sizeof text, "r:%012llX", static_cast<unsigned long long>(value.low));
      return text;
    case Value::Type::kOverflow:
      return "overflow";
    case Value::Type::kInvalid:
      return "invalid";
  }
  return "?";
}

std::string FormatLine(const Case& c, const Value& result) {
  std::string line = OpName(c.op);
  line += ' ' + Format(c.a);
  if (Operands(c.op) == 2) line += ' ' + Format(c.b);
  return line + ' ' + Format(result);
}

bool ParseLine(std::string_view line, Case& c, Value& result) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const size_t blank = line.find(' ');
    // Splits on single blanks; a blank at the front gives an empty word, which is skipped, so
    // doubled blanks are tolerated.
    if (blank != 0) words.push_back(line.substr(0, blank));
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  }
  if (words.empty()) return false;
  for (Op op : kAllOps) {
    if (words[0] != OpName(op)) continue;
    // The name, the operands and the result make Operands + 2 words; a line with any other count
    // is refused.
    if (words.size() != static_cast<size_t>(Operands(op)) + 2) return false;
    const std::optional<Value> a = ParseValue(words[1]);
    // A one-operand line leaves b an empty Value, which counts as parsed.
    const std::optional<Value> b = Operands(op) == 2 ? ParseValue(words[2]) : Value();
    const std::optional<Value> r = ParseValue(words.back());
    if (!a || !b || !r) return false;
    c = {op, *a, *b};
    result = *r;
    return true;
  }
  return false;
}

Value SoftwareResult(const Case& c) {
  const Extended80 a = c.a.AsExtended();
  const Extended80 b = c.b.AsExtended();
  switch (c.op) {
    case Op::kAdd:
      return Value::Of(a + b);
    case Op::kSubtract:
      return Value::Of(a - b);
    case Op::kMultiply:
      return Value::Of(a * b);
    case Op::kDivide:
      return Value::Of(a / b);
    case Op::kTruncate:
      return Value::Of(a.Truncated());
    case Op::kToDouble:
      return Value::OfDouble(a.ToDouble());
    case Op::kFromDouble:
      return Value::Of(Extended80::FromDouble(c.a.AsDouble()));
    case Op::kFromInt32:
      return Value::Of(Extended80::FromInt32(c.a.AsInt32()));
    case Op::kNormalizeDegrees:
      // NormalizeDegrees signals an invalid operation by throwing EInvalidOp, which is caught here
      // into the same failure value that Converted gives.
      try {
        return Value::OfDouble(NormalizeDegrees(c.a.AsDouble()));
      } catch (const EInvalidOp&) {
        return Value::Failure(Value::Type::kInvalid);
      }
    default:
      return ConvertedRule(c);
  }
}

}  // namespace chart2auto
