#include "dump/numbers/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dump/numbers/double_digits.h"
#include "dump/numbers/fixed_decimal.h"
#include "dump/numbers/real6_digits.h"
#include "records/byte_order.h"

namespace chart2auto {
namespace {

constexpr uint64_t kExponentMask = 0x7FF0000000000000;
constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFF;
constexpr uint64_t kQuietBit = 0x0008000000000000;
constexpr uint64_t kSignBit = 0x8000000000000000;

// Room for any decimal that LayoutInPlace writes.
using DecimalText = std::array<char, 96>;

constexpr uint64_t kReal6IntegerBit = uint64_t{1} << 39;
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

// "[-]d.ddde±XX" of digits * 10^exponent, as printf's %e writes it, from
// at on; returns its end.
char* WriteScientific(bool negative, ShortDecimal decimal, char* at) {
  if (negative) *at++ = '-';
  // The digits one place on; then the first moves in front of the point.
  char* const end = std::to_chars(at + 1, at + 21, decimal.digits).ptr;
  const auto count = static_cast<int>(end - at - 1);
  at[0] = at[1];
  at[1] = '.';
  at = count > 1 ? end : at + 1;
  const int exponent = decimal.exponent + count - 1;
  *at++ = 'e';
  *at++ = exponent < 0 ? '-' : '+';
  if (std::abs(exponent) < 10) *at++ = '0';
  return std::to_chars(at, at + 3, std::abs(exponent)).ptr;
}

// "0 (bytes 00 12 34 56 78 9A)" for a zero with other bytes set.
char* WriteStrayZero(std::span<const uint8_t, kReal6Size> bytes, char* at) {
  constexpr std::string_view kStart = "0 (bytes";
  at = std::copy(kStart.begin(), kStart.end(), at);
  for (uint8_t byte : bytes) {
    *at++ = ' ';
    *at++ = "0123456789ABCDEF"[byte >> 4];
    *at++ = "0123456789ABCDEF"[byte & 15];
  }
  *at++ = ')';
  return at;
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

char* WriteReal6Decimal(std::span<const uint8_t, kReal6Size> bytes, char* at) {
  if (!IsPlainReal6(bytes)) return WriteStrayZero(bytes, at);
  if (bytes[0] == 0) {
    *at++ = '0';
    return at;
  }
  const uint64_t word = bytes[1] | (uint64_t{DecodeFixed32(bytes.data() + 2)} << 8);
  const uint64_t k = kReal6IntegerBit | (word & (kReal6IntegerBit - 1));
  const bool negative = (word & kReal6IntegerBit) != 0;
  DecimalText buffer;
  char* const text = buffer.data() + kLayoutRoom;
  char* const end = WriteScientific(negative, ShortestReal6Digits(k, bytes[0] - 129 - 39), text);
  const std::string_view decimal = LayoutInPlace(buffer, static_cast<size_t>(end - text));
  return std::copy(decimal.begin(), decimal.end(), at);
}

std::string Real6Decimal(std::span<const uint8_t, kReal6Size> bytes) {
  std::array<char, kReal6DecimalRoom> text;
  return std::string(text.data(), WriteReal6Decimal(bytes, text.data()));
}

namespace {

// Writes the fewest significant digits, in scientific notation, that read
// back as the double, from text on; returns their length.
size_t ShortestScientific(uint64_t bits, char* text, char* end) {
#if defined(__cpp_lib_to_chars)
  const double value = std::bit_cast<double>(bits);
  return static_cast<size_t>(std::to_chars(text, end, value, std::chars_format::scientific).ptr -
                             text);
#else
  // The browser build's library has no to_chars for doubles.
  (void)end;
  return static_cast<size_t>(
      WriteScientific((bits & kSignBit) != 0, ShortestDoubleDigits(bits), text) - text);
#endif
}

char* WriteNonNumber(uint64_t bits, char* at) {
  std::string text;
  if ((bits & kFractionMask) == 0) {
    text = (bits & kSignBit) != 0 ? "-Infinity" : "Infinity";
  } else {
    text = ((bits & kQuietBit) != 0 ? "NaN " : "sNaN ") + HexBits(bits);
  }
  return std::copy(text.begin(), text.end(), at);
}

}  // namespace

bool IsFiniteDouble(uint64_t bits) {
  return (bits & kExponentMask) != kExponentMask;
}

static_assert(kDoubleDecimalRoom >= kFixedDecimalRoom);

char* WriteDoubleDecimal(uint64_t bits, char* at) {
  if (!IsFiniteDouble(bits)) return WriteNonNumber(bits, at);
  if (char* end = WriteFixedDecimal(bits, at)) return end;
  DecimalText buffer;
  const std::string_view text = LayoutInPlace(
      buffer, ShortestScientific(bits, buffer.data() + kLayoutRoom, buffer.data() + buffer.size()));
  return std::copy(text.begin(), text.end(), at);
}

std::string DoubleDecimal(uint64_t bits) {
  std::array<char, kDoubleDecimalRoom> text;
  return std::string(text.data(), WriteDoubleDecimal(bits, text.data()));
}

}  // namespace chart2auto
