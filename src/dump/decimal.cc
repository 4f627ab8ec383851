#include "dump/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "base/failure.h"

namespace chart2auto {
namespace {

constexpr uint64_t kExponentMask = 0x7FF0000000000000;
constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFF;
constexpr uint64_t kQuietBit = 0x0008000000000000;
constexpr uint64_t kSignBit = 0x8000000000000000;

// Enough significant digits to name any extended value exactly.
constexpr int kMaxDigits = 21;
constexpr int kLowestFixedExponent = -5;
constexpr int kHighestFixedExponent = 14;

int ExponentOf(std::string_view scientific) {
  std::string_view digits = scientific.substr(scientific.find('e') + 1);
  if (digits.front() == '+') digits.remove_prefix(1);
  int exponent = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  return exponent;
}

// Rewrites "[-]d.ddde±XX" in fixed-point notation when its exponent is in
// the fixed range; otherwise keeps it.
std::string Layout(std::string_view scientific) {
  const int exponent = ExponentOf(scientific);
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
    return std::string(scientific);
  }
  const std::string_view mantissa = scientific.substr(0, scientific.find('e'));
  std::string digits;
  std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(digits),
               [](char c) { return c >= '0' && c <= '9'; });
  std::string out = mantissa.front() == '-' ? "-" : "";
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto integerDigits = static_cast<size_t>(exponent + 1);
  if (digits.size() <= integerDigits) {
    out += digits;
    out.append(integerDigits - digits.size(), '0');
  } else {
    out += digits.substr(0, integerDigits);
    out += '.';
    out += digits.substr(integerDigits);
  }
  return out;
}

bool EncodesTo(long double value, std::span<const uint8_t, kReal6Size> bytes) {
  Real6 encoded;
  try {
    ToReal6(value, encoded);
  } catch (const EOverflow&) {
    return false;
  }
  return std::equal(encoded.begin(), encoded.end(), bytes.begin());
}

std::string HexBits(uint64_t bits) {
  std::array<char, 16> digits;
  for (size_t i = digits.size(); i-- > 0; bits >>= 4) digits[i] = "0123456789ABCDEF"[bits & 15];
  return "0x" + std::string(digits.data(), digits.size());
}

}  // namespace

bool IsPlainReal6(std::span<const uint8_t, kReal6Size> bytes) {
  return bytes[0] != 0 || std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

std::string Real6Decimal(std::span<const uint8_t, kReal6Size> bytes) {
  if (!IsPlainReal6(bytes)) {
    std::string text = "0 (bytes";
    for (uint8_t byte : bytes) {
      text += ' ';
      text += "0123456789ABCDEF"[byte >> 4];
      text += "0123456789ABCDEF"[byte & 15];
    }
    return text + ")";
  }
  const long double value = FromReal6(bytes);
  if (value == 0) return "0";
  std::array<char, 64> text;
  for (int digits = 1;; ++digits) {
    std::snprintf(text.data(), text.size(), "%.*Le", digits - 1, value);
    // kMaxDigits name the value itself, whose encoding is these bytes.
    if (digits == kMaxDigits || EncodesTo(std::strtold(text.data(), nullptr), bytes)) {
      return Layout(text.data());
    }
  }
}

bool IsFiniteDouble(uint64_t bits) {
  return (bits & kExponentMask) != kExponentMask;
}

std::string DoubleDecimal(uint64_t bits) {
  if (!IsFiniteDouble(bits)) {
    if ((bits & kFractionMask) == 0) return (bits & kSignBit) != 0 ? "-Infinity" : "Infinity";
    return ((bits & kQuietBit) != 0 ? "NaN " : "sNaN ") + HexBits(bits);
  }
  std::array<char, 64> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(),
                                    std::bit_cast<double>(bits), std::chars_format::scientific);
  return Layout(std::string_view(text.data(), result.ptr));
}

}  // namespace chart2auto
