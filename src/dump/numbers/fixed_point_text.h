// Decimals in fixed-point notation, laid out in registers: the digits are
// shifted into place in two words and written whole, and nothing written
// is read back. (A load that spans several earlier stores waits until they
// are done, and each decimal would pay that wait for every piece it
// copies.) Shared by the shortest decimals of six-byte reals and doubles.

#ifndef CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_TEXT_H_
#define CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_TEXT_H_

#include <cstdint>
#include <cstring>
#include <string_view>

#include "dump/numbers/decimal_digits.h"
#include "records/byte_order.h"
#include "records/uint128.h"

namespace chart2auto {

// The exponents of a first digit that fixed-point notation takes.
inline constexpr int kLowestFixedExponent = -5;
inline constexpr int kHighestFixedExponent = 14;

// "0.0000", for the exponents below 0: the digits follow as many of its
// zeros as the exponent asks.
inline constexpr std::string_view kZeroPoint = "0.0000";
static_assert(-kLowestFixedExponent + 1 == kZeroPoint.size());

// Room that the writers below may use: "0.0000", a digit and sixteen bytes
// stored whole, or fifteen digits, a point and sixteen bytes.
inline constexpr size_t kFixedPointRoom = 1 + (kHighestFixedExponent + 1) + 1 + 16;

// The sixteen bytes of text, the first in the low byte of the low word.
[[gnu::always_inline]] inline void StoreSixteen(Uint128 text, char* at) {
  auto* const bytes = reinterpret_cast<uint8_t*>(at);
  EncodeFixed64(bytes, text.Low());
  EncodeFixed64(bytes + 8, text.High());
}

// The decimal of `count` digits, up to sixteen, the first in the low byte
// of `digits` (as DigitTextOf gives them), in fixed-point notation ("0.00123",
// "2451234.5", "360"); returns its end. REQUIRES: the exponent of the
// first digit from kLowestFixedExponent to kHighestFixedExponent;
// kFixedPointRoom bytes from at on.
[[gnu::always_inline]] inline char* WriteFixedPointSixteen(Uint128 digits, int count, int exponent,
                                                           char* at) {
  if (exponent < 0) {  // "0.", -exponent - 1 zeros, the digits
    std::memcpy(at, kZeroPoint.data(), kZeroPoint.size());
    at += 1 - exponent;
    StoreSixteen(digits, at);
    return at + count;
  }
  const int integer = exponent + 1;
  StoreSixteen(digits, at);
  if (count <= integer) return at + integer;  // the zeros after the digits reach the point
  at += integer;
  *at++ = '.';
  StoreSixteen(digits >> (8 * integer), at);
  return at + (count - integer);
}

// The same for seventeen digits: the first apart, then the other sixteen,
// which always reach past the point (the integer part has fifteen digits
// at most).
inline char* WriteFixedPointSeventeen(uint64_t n, int exponent, char* at) {
  const auto first = static_cast<char>('0' + n / kPowersOfTen[16]);
  const Uint128 digits = SixteenDigits(n % kPowersOfTen[16]);
  if (exponent < 0) {
    std::memcpy(at, kZeroPoint.data(), kZeroPoint.size());
    at += 1 - exponent;
    *at = first;
    StoreSixteen(digits, at + 1);
    return at + 17;
  }
  const int integer = exponent + 1;
  *at = first;
  StoreSixteen(digits, at + 1);
  at[integer] = '.';
  StoreSixteen(digits >> (8 * (integer - 1)), at + integer + 1);
  return at + 18;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_FIXED_POINT_TEXT_H_
