#include "dump/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "dump/exact_decimal.h"
#include "records/byte_order.h"

namespace chart2auto {
namespace {

constexpr uint64_t kExponentMask = 0x7FF0000000000000;
constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFF;
constexpr uint64_t kQuietBit = 0x0008000000000000;
constexpr uint64_t kSignBit = 0x8000000000000000;

constexpr uint64_t kReal6IntegerBit = uint64_t{1} << 39;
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

// The decimals that read as extended values (to nearest, ties to even) and
// then encode to a six-byte real of fraction word K (integer bit included)
// and scale 2^p: those from the midpoint below K less half an extended unit,
// up to but excluding the midpoint above K less half a unit. That extended
// value and all below the upper midpoint round to K; the midpoints themselves
// are read as they are and round away from zero.
struct Real6Interval {
  ExactDecimal low;
  ExactDecimal high;
};

Real6Interval DecimalsEncodingTo(uint64_t k, int p) {
  // 64 - 40 = 24 more bits in the extended significand: one extended unit
  // is 2^(p - 24), half of it 2^(p - 25).
  const Uint128 one = Uint128::FromLow(1);
  const Uint128 high = (Uint128::FromLow(2 * k + 1) << 24) - one;
  if (k != kReal6IntegerBit) {
    return {ExactDecimalOf((Uint128::FromLow(2 * k - 1) << 24) - one, p - 25),
            ExactDecimalOf(high, p - 25)};
  }
  // The value below K lies in the binade beneath, where units are half as large.
  return {ExactDecimalOf((Uint128::FromLow(4 * k - 1) << 24) - one, p - 26),
          ExactDecimalOf(high, p - 25)};
}

// "[-]d.ddde±XX", as printf's %e writes it.
std::string Scientific(bool negative, const ExactDecimal& number, size_t digits) {
  std::string mantissa = number.digits;
  mantissa.resize(digits, '0');
  std::string out = negative ? "-" : "";
  out += mantissa[0];
  if (digits > 1) out += "." + mantissa.substr(1);
  const int exponent = number.point - 1;
  out += exponent < 0 ? "e-" : "e+";
  if (std::abs(exponent) < 10) out += '0';
  out += std::to_string(std::abs(exponent));
  return out;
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
  if (bytes[0] == 0) return "0";
  const uint64_t word = bytes[1] | (uint64_t{DecodeFixed32(bytes.data() + 2)} << 8);
  const uint64_t k = kReal6IntegerBit | (word & (kReal6IntegerBit - 1));
  const int p = bytes[0] - 129 - 39;
  const bool negative = (word & kReal6IntegerBit) != 0;
  const ExactDecimal value = ExactDecimalOf(Uint128::FromLow(k), p);
  const Real6Interval interval = DecimalsEncodingTo(k, p);
  for (size_t digits = 1;; ++digits) {
    const ExactDecimal rounded = RoundedToDigits(value, digits);
    if (rounded.digits == value.digits ||
        (Compare(rounded, interval.low) >= 0 && Compare(rounded, interval.high) < 0)) {
      return Layout(Scientific(negative, rounded, digits));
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
