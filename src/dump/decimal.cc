#include "dump/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The decimal exponent of "[-]d[.ddd]e±XX", and where its 'e' stands.
int ExponentOf(std::string_view scientific, size_t& e) {
  e = scientific.rfind('e');
  int exponent = 0;
  for (size_t i = e + 2; i < scientific.size(); ++i) {
    exponent = 10 * exponent + (scientific[i] - '0');
  }
  return scientific[e + 1] == '-' ? -exponent : exponent;
}

// Rewrites "[-]d[.ddd]e±XX", which starts at out[kLayoutRoom], in place in
// fixed-point notation when its exponent is in the fixed range, otherwise
// keeps it; returns the result. Allocates nothing and moves few bytes: the
// dumps call this for every real they show.
constexpr size_t kLayoutRoom = 8;  // enough for "0.0000" before the digits
std::string_view LayoutInPlace(DecimalText& out, size_t size) {
  char* text = out.data() + kLayoutRoom;
  const std::string_view scientific(text, size);
  size_t e = 0;
  const int exponent = ExponentOf(scientific, e);
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) return scientific;
  const size_t sign = text[0] == '-' ? 1 : 0;
  const bool point = e > sign + 1;  // digits follow the point
  char* digits = text + sign;       // the first digit; the rest from digits + 2
  if (exponent < 0) {
    // "d.ddd" becomes "0.000dddd": the first digit moves over the point, and
    // the zeros go before it.
    const auto zeros = static_cast<size_t>(-exponent - 1);
    char* first = digits;
    if (point) {
      digits[1] = digits[0];
      first = digits + 1;
    }
    char* start = first - zeros - 2;
    start[0] = '0';
    start[1] = '.';
    std::memset(start + 2, '0', zeros);
    if (sign != 0) *--start = '-';
    return std::string_view(start, static_cast<size_t>(text + e - start));
  }
  const auto integerDigits = static_cast<size_t>(exponent) + 1;
  const size_t fraction = point ? e - sign - 2 : 0;
  // The point moves right by exponent places, or goes when no digit is left
  // behind it; missing integer digits are zeros.
  if (point) std::memmove(digits + 1, digits + 2, std::min(fraction, integerDigits - 1));
  if (fraction + 1 <= integerDigits) {
    char* end = digits + 1 + fraction;
    std::memset(end, '0', integerDigits - 1 - fraction);
    end += integerDigits - 1 - fraction;
    return std::string_view(text, static_cast<size_t>(end - text));
  }
  digits[integerDigits] = '.';
  return std::string_view(text, e);
}

std::string Layout(std::string_view scientific) {
  DecimalText text;
  std::copy(scientific.begin(), scientific.end(), text.begin() + kLayoutRoom);
  return std::string(LayoutInPlace(text, scientific.size()));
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
  char* const text = buffer.data() + kLayoutRoom;
  const auto result = std::to_chars(text, buffer.data() + buffer.size(),
                                    std::bit_cast<double>(bits), std::chars_format::scientific);
  return LayoutInPlace(buffer, static_cast<size_t>(result.ptr - text));
}

std::string DoubleDecimal(uint64_t bits) {
  DecimalText buffer;
  return std::string(DoubleDecimal(bits, buffer));
}

}  // namespace chart2auto
