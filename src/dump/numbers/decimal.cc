#include "dump/numbers/decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "dump/numbers/decimal_digits.h"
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

constexpr uint64_t kReal6IntegerBit = uint64_t{1} << 39;
constexpr int kLowestFixedExponent = -5;
constexpr int kHighestFixedExponent = 14;

// The digits of a decimal, zeros before them up to kDigitsEnd and after it:
// every piece of it is copied in a size fixed at compile time, so that no
// copy of varying length is called.
constexpr size_t kDigitsEnd = 24;
constexpr size_t kDigitsCopy = 24;  // more than the 20 digits of any uint64_t
using DigitText = std::array<char, kDigitsEnd + kDigitsCopy>;

// "0.0000" and the digits, for the exponents below 0 in fixed-point
// notation; the digits copied after it start at most these bytes on.
constexpr std::string_view kZeroPoint = "0.0000";
static_assert(-kLowestFixedExponent + 1 == kZeroPoint.size());

// "00" to "99": an exponent's last two digits, copied in one piece.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// "e±XX" or "e±XXX", as printf's %e writes an exponent.
char* WriteExponent(int exponent, char* at) {
  std::memcpy(at, exponent < 0 ? "e-" : "e+", 2);
  at += 2;
  auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  if (magnitude >= 100) {
    *at++ = static_cast<char>('0' + magnitude / 100);
    magnitude %= 100;
  }
  std::memcpy(at, &kDigitPairs[2 * magnitude], 2);
  return at + 2;
}

// The decimal (-1)^negative * digits * 10^exponent from at on, in
// fixed-point notation when the exponent of its first digit lies from
// kLowestFixedExponent to kHighestFixedExponent, otherwise as printf's %e
// writes it ("[-]d[.ddd]e±XX"); returns its end. REQUIRES: kDecimalRoom
// bytes from at on.
constexpr size_t kDecimalRoom = 1 + (kHighestFixedExponent + 1) + 1 + kDigitsCopy;
static_assert(kDecimalRoom >= 1 + kZeroPoint.size() + kDigitsCopy);

char* WriteDecimal(bool negative, ShortDecimal decimal, char* at) {
  DigitText text;
  std::memset(text.data() + kDigitsEnd, '0', kDigitsCopy);
  auto* const digitBytes = reinterpret_cast<uint8_t*>(text.data());
  if (decimal.digits < kPowersOfTen[16]) {
    std::memset(text.data(), '0', 8);
    WriteSixteenDigits(decimal.digits, digitBytes + 8);
  } else {
    WriteTwentyFourDigits(decimal.digits, digitBytes);
  }
  const int count = DigitCount(decimal.digits);
  const char* const digits = text.data() + kDigitsEnd - count;
  const int exponent = decimal.exponent + count - 1;  // that of the first digit
  if (negative) *at++ = '-';
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) {
    *at++ = digits[0];
    if (count > 1) {
      *at++ = '.';
      std::memcpy(at, digits + 1, kDigitsCopy);
      at += count - 1;
    }
    return WriteExponent(exponent, at);
  }
  if (exponent < 0) {  // "0.", -exponent - 1 zeros, the digits
    std::memcpy(at, kZeroPoint.data(), kZeroPoint.size());
    at += 1 - exponent;
    std::memcpy(at, digits, kDigitsCopy);
    return at + count;
  }
  // The integer digits, zeros after the digits among them; the rest after
  // a point.
  const int integer = exponent + 1;
  std::memcpy(at, digits, kHighestFixedExponent + 1);
  if (count <= integer) return at + integer;
  at += integer;
  *at++ = '.';
  std::memcpy(at, digits + integer, kDigitsCopy);
  return at + (count - integer);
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
  return bytes[0] != 0 || (bytes[1] | DecodeFixed32(bytes.data() + 2)) == 0;
}

static_assert(kReal6DecimalRoom >= kDecimalRoom);

char* WriteReal6Decimal(std::span<const uint8_t, kReal6Size> bytes, char* at) {
  if (!IsPlainReal6(bytes)) return WriteStrayZero(bytes, at);
  if (bytes[0] == 0) {
    *at++ = '0';
    return at;
  }
  const uint64_t word = bytes[1] | (uint64_t{DecodeFixed32(bytes.data() + 2)} << 8);
  const uint64_t k = kReal6IntegerBit | (word & (kReal6IntegerBit - 1));
  const bool negative = (word & kReal6IntegerBit) != 0;
  return WriteDecimal(negative, ShortestReal6Digits(k, bytes[0] - 129 - 39), at);
}

std::string Real6Decimal(std::span<const uint8_t, kReal6Size> bytes) {
  std::array<char, kReal6DecimalRoom> text;
  return std::string(text.data(), WriteReal6Decimal(bytes, text.data()));
}

namespace {

// The exponent of "[-]d[.ddd]e±XX", which ends at end, and where its 'e'
// stands.
[[maybe_unused]] int ScientificExponent(const char* end, const char*& e) {
  for (e = end - 1; *e != 'e';) --e;
  int exponent = 0;
  for (const char* at = e + 2; at != end; ++at) exponent = 10 * exponent + (*at - '0');
  return e[1] == '-' ? -exponent : exponent;
}

// The digits of "[-]d[.ddd]" up to e, whose first digit has that exponent.
[[maybe_unused]] ShortDecimal ScientificDigits(const char* text, const char* e, int exponent) {
  ShortDecimal decimal{0, exponent + 1};
  for (const char* at = text + (text[0] == '-' ? 1 : 0); at != e; ++at) {
    if (*at == '.') continue;
    decimal.digits = 10 * decimal.digits + static_cast<uint64_t>(*at - '0');
    --decimal.exponent;
  }
  return decimal;
}

// The double's shortest decimal other than in fixed-point notation: the
// decimal of the fewest significant digits that reads back as it, the
// nearest of them, as WriteDecimal lays it out, from at on; returns its end.
// REQUIRES: bits is a finite double other than zero.
char* WriteShortestDouble(uint64_t bits, char* at) {
#if defined(__cpp_lib_to_chars)
  // to_chars writes the scientific notation that WriteDecimal would, which
  // most doubles keep: only those of the fixed range are laid out again.
  char* const end = std::to_chars(at, at + kDoubleDecimalRoom, std::bit_cast<double>(bits),
                                  std::chars_format::scientific)
                        .ptr;
  const char* e = nullptr;
  const int exponent = ScientificExponent(end, e);
  if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent) return end;
  return WriteDecimal((bits & kSignBit) != 0, ScientificDigits(at, e, exponent), at);
#else
  // The browser build's library has no to_chars for doubles.
  return WriteDecimal((bits & kSignBit) != 0, ShortestDoubleDigits(bits), at);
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

static_assert(kDoubleDecimalRoom >= kFixedDecimalRoom && kDoubleDecimalRoom >= kDecimalRoom);

char* WriteDoubleDecimal(uint64_t bits, char* at) {
  if (!IsFiniteDouble(bits)) return WriteNonNumber(bits, at);
  if (char* end = WriteFixedDecimal(bits, at)) return end;
  return WriteShortestDouble(bits, at);
}

std::string DoubleDecimal(uint64_t bits) {
  std::array<char, kDoubleDecimalRoom> text;
  return std::string(text.data(), WriteDoubleDecimal(bits, text.data()));
}

}  // namespace chart2auto
