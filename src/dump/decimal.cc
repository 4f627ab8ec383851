#include "dump/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// Writes "[-]d[.ddd]e±XX" into out in fixed-point notation when its
// exponent is in the fixed range, otherwise as it is. Allocates nothing and
// moves the digits in pieces: the dumps call this for every real they show.
std::string_view LayoutInto(std::string_view scientific, DecimalText& out) {
  const size_t e = scientific.rfind('e');
  const bool negativeExponent = scientific[e + 1] == '-';
  int exponent = 0;
  for (size_t i = e + 2; i < scientific.size(); ++i)
    exponent = 10 * exponent + (scientific[i] - '0');
  if (negativeExponent) exponent = -exponent;
  char* at = out.data();
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
    return std::string_view(at, std::copy(scientific.begin(), scientific.end(), at) - at);
  }
  const size_t sign = scientific.front() == '-' ? 1 : 0;
  // The digits: the one before the point, then those after it.
  const std::string_view fraction =
      e > sign + 1 ? scientific.substr(sign + 2, e - sign - 2) : std::string_view();
  const size_t count = 1 + fraction.size();
  if (sign != 0) *at++ = '-';
  if (exponent < 0) {
    at = std::fill_n(std::copy_n("0.", 2, at), -exponent - 1, '0');
    *at++ = scientific[sign];
    at = std::copy(fraction.begin(), fraction.end(), at);
    return std::string_view(out.data(), static_cast<size_t>(at - out.data()));
  }
  const auto integerDigits = static_cast<size_t>(exponent + 1);
  *at++ = scientific[sign];
  if (count <= integerDigits) {
    at = std::copy(fraction.begin(), fraction.end(), at);
    at = std::fill_n(at, integerDigits - count, '0');
  } else {
    at = std::copy_n(fraction.begin(), integerDigits - 1, at);
    *at++ = '.';
    at =
        std::copy(fraction.begin() + static_cast<ptrdiff_t>(integerDigits - 1), fraction.end(), at);
  }
  return std::string_view(out.data(), static_cast<size_t>(at - out.data()));
}

std::string Layout(std::string_view scientific) {
  DecimalText text;
  return std::string(LayoutInto(scientific, text));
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

std::string Real6Decimal(std::span<const uint8_t, kReal6Size> bytes) {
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

std::string_view DoubleDecimal(uint64_t bits, DecimalText& buffer) {
  if (!IsFiniteDouble(bits)) {
    if ((bits & kFractionMask) == 0) return (bits & kSignBit) != 0 ? "-Infinity" : "Infinity";
    const std::string text = ((bits & kQuietBit) != 0 ? "NaN " : "sNaN ") + HexBits(bits);
    std::copy(text.begin(), text.end(), buffer.begin());
    return std::string_view(buffer.data(), text.size());
  }
  std::array<char, 64> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(),
                                    std::bit_cast<double>(bits), std::chars_format::scientific);
  return LayoutInto(std::string_view(text.data(), result.ptr), buffer);
}

std::string DoubleDecimal(uint64_t bits) {
  DecimalText buffer;
  return std::string(DoubleDecimal(bits, buffer));
}

}  // namespace chart2auto
