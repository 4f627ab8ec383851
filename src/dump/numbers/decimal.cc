#include "dump/numbers/decimal.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "dump/numbers/decimal_digits.h"
#include "dump/numbers/double_digits.h"
#include "dump/numbers/fixed_decimal.h"
#include "dump/numbers/fixed_point_text.h"
#include "dump/numbers/real6_digits.h"
#include "records/byte_order.h"
#include "records/uint128.h"

namespace chart2auto {
namespace {

constexpr uint64_t kExponentMask = 0x7FF0000000000000;
constexpr uint64_t kFractionMask = 0x000FFFFFFFFFFFFF;
constexpr uint64_t kQuietBit = 0x0008000000000000;
constexpr uint64_t kSignBit = 0x8000000000000000;

constexpr uint64_t kReal6IntegerBit = uint64_t{1} << 39;

// "e-324" to "e+308", every exponent of a shortest decimal, as printf's %e
// writes it: its text in the low bytes of a little-endian word and its
// length in the top byte, stored whole by WriteExponent.
constexpr int kLowestExponent = -324;
constexpr int kHighestExponent = 308;

constexpr auto kExponentTexts = [] {
  std::array<uint64_t, kHighestExponent - kLowestExponent + 1> texts{};
  for (int exponent = kLowestExponent; exponent <= kHighestExponent; ++exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    char text[5] = {'e', exponent < 0 ? '-' : '+'};
    int size = 2;
    if (magnitude >= 100) text[size++] = static_cast<char>('0' + magnitude / 100);
    text[size++] = static_cast<char>('0' + magnitude / 10 % 10);
    text[size++] = static_cast<char>('0' + magnitude % 10);
    uint64_t word = uint64_t(size) << 56;
    for (int i = 0; i < size; ++i) word |= uint64_t(static_cast<uint8_t>(text[i])) << (8 * i);
    texts[exponent - kLowestExponent] = word;
  }
  return texts;
}();

// REQUIRES: kLowestExponent <= exponent <= kHighestExponent; eight bytes
// of room from at on.
char* WriteExponent(int exponent, char* at) {
  const uint64_t text = kExponentTexts[exponent - kLowestExponent];
  EncodeFixed64(reinterpret_cast<uint8_t*>(at), text);
  return at + (text >> 56);
}

// Room that WriteDecimal may use: a sign, and fixed-point notation or a
// digit, a point, sixteen digits stored whole and an exponent stored whole.
constexpr size_t kDecimalRoom = 1 + std::max(kFixedPointRoom, size_t{2 + 16 + 8});

// Scientific notation is laid out as fixed_point_text.h lays out
// fixed-point notation.

// "d[.ddd]e±XX": the digits stored whole one place on, then the first
// digit and a point before them, which the exponent overwrites where the
// digit is alone.
char* WriteScientific(Uint128 digits, int count, int exponent, char* at) {
  StoreSixteen(digits, at + 1);
  at[0] = static_cast<char>(digits.Low() & 0xFF);
  at[1] = '.';
  return WriteExponent(exponent, at + 1 + (count > 1 ? count : 0));
}

// A double's seventeen digits, whose first stands apart from the other
// sixteen; none of them is a zero after the last that is not.
char* WriteSeventeen(uint64_t n, int exponent, char* at) {
  if (exponent >= kLowestFixedExponent && exponent <= kHighestFixedExponent) {
    return WriteFixedPointSeventeen(n, exponent, at);
  }
  StoreSixteen(SixteenDigits(n % kPowersOfTen[16]), at + 2);
  at[0] = static_cast<char>('0' + n / kPowersOfTen[16]);
  at[1] = '.';
  return WriteExponent(exponent, at + 18);
}

// The notation of a decimal, where the caller knows it in advance (kEither
// where not).
enum class Notation : uint8_t { kEither, kScientific, kFixedPoint };

// The decimal (-1)^negative * digits * 10^exponent from at on, in
// fixed-point notation when the exponent of its first digit lies from
// kLowestFixedExponent to kHighestFixedExponent, otherwise as printf's %e
// writes it ("[-]d[.ddd]e±XX"), the digits' zeros after the last that is
// not a zero left out; returns its end. REQUIRES: kDecimalRoom bytes from
// at on; at most kMostDigits digits, 16 or 17; kNotation, where not
// kEither, the notation that the exponent asks for.
template <int kMostDigits, Notation kNotation = Notation::kEither>
[[gnu::always_inline]] inline char* WriteDecimal(bool negative, ShortDecimal decimal, char* at) {
  static_assert(kMostDigits == 16 || kMostDigits == 17);
  *at = '-';  // kept by a negative decimal only
  at += negative ? 1 : 0;
  if (kMostDigits == 17 && decimal.digits >= kPowersOfTen[16]) {
    return WriteSeventeen(decimal.digits, decimal.exponent + 16, at);
  }
  const DigitText text = DigitTextOf(decimal.digits);
  const int exponent = decimal.exponent + text.size - 1;  // that of the first digit
  const bool scientific = kNotation == Notation::kEither
                              ? exponent < kLowestFixedExponent || exponent > kHighestFixedExponent
                              : kNotation == Notation::kScientific;
  if (scientific) return WriteScientific(text.digits, text.count, exponent, at);
  return WriteFixedPointSixteen(text.digits, text.count, exponent, at);
}

// A six-byte real's shortest digits are fifteen at most, a double's
// seventeen.
constexpr int kReal6MostDigits = 16;
constexpr int kDoubleMostDigits = 17;

// "0 (bytes 00 12 34 56 78 9A)" for a zero with other bytes set. This and
// the exact search are kept out of line, and called last: the common path
// then keeps nothing across a call, and saves no registers.
[[gnu::noinline]] char* WriteStrayZero(std::span<const uint8_t, kReal6Size> bytes, char* at) {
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

[[gnu::noinline]] char* WriteExactReal6(uint64_t k, int p, bool negative, char* at) {
  return WriteDecimal<kReal6MostDigits>(negative, ExactReal6Digits(k, p), at);
}

// The notation of a six-byte real's decimal by its exponent byte, where
// the byte decides it: the decimal lies from about 2^(byte - 129) to
// 2^(byte - 128), its first digit's exponent within one of theirs. Random
// reals choose the notation at random; told by the first byte, which is
// read long before the digits are found, a mispredicted choice is undone
// early, and the digits' search is not repeated.
constexpr auto kReal6Notations = [] {
  std::array<Notation, 256> notations{};
  const auto fixed = [](int e) { return e >= kLowestFixedExponent && e <= kHighestFixedExponent; };
  for (int byte = 1; byte < 256; ++byte) {
    const int lowest = FloorLog10Pow2(byte - 129) - 1;
    const int highest = FloorLog10Pow2(byte - 128) + 1;
    if (fixed(lowest) && fixed(highest)) {
      notations[byte] = Notation::kFixedPoint;
    } else if (highest < kLowestFixedExponent || lowest > kHighestFixedExponent) {
      notations[byte] = Notation::kScientific;
    }
  }
  return notations;
}();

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
  const int p = bytes[0] - 129 - 39;
  ShortDecimal decimal;
  if (!FastReal6Digits(k, p, decimal)) return WriteExactReal6(k, p, negative, at);
  switch (kReal6Notations[bytes[0]]) {
    case Notation::kScientific:
      return WriteDecimal<kReal6MostDigits, Notation::kScientific>(negative, decimal, at);
    case Notation::kFixedPoint:
      return WriteDecimal<kReal6MostDigits, Notation::kFixedPoint>(negative, decimal, at);
    case Notation::kEither:
      break;
  }
  return WriteDecimal<kReal6MostDigits>(negative, decimal, at);
}

std::string Real6Decimal(std::span<const uint8_t, kReal6Size> bytes) {
  std::array<char, kReal6DecimalRoom> text;
  return std::string(text.data(), WriteReal6Decimal(bytes, text.data()));
}

namespace {

// The double's shortest decimal other than in fixed-point notation: the
// decimal of the fewest significant digits that reads back as it, the
// nearest of them, as WriteDecimal lays it out, from at on; returns its end.
// REQUIRES: bits is a finite double other than zero.
char* WriteShortestDouble(uint64_t bits, char* at) {
  return WriteDecimal<kDoubleMostDigits>((bits & kSignBit) != 0, ShortestDoubleDigits(bits), at);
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
  if (MayBeFixedDecimal(bits)) {
    if (char* end = WriteFixedDecimal(bits, at)) return end;
  }
  return WriteShortestDouble(bits, at);
}

std::string DoubleDecimal(uint64_t bits) {
  std::array<char, kDoubleDecimalRoom> text;
  return std::string(text.data(), WriteDoubleDecimal(bits, text.data()));
}

}  // namespace chart2auto
