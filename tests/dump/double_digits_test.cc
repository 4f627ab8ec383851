// The digits of doubles, fast and exact, held to this machine's
// std::to_chars: every power of two, the largest significand of every
// exponent, subnormals, close calls and random values.

#include "dump/numbers/double_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace chart2auto {
namespace {

constexpr uint64_t kSignBit = uint64_t{1} << 63;
constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;

// The digits and exponent of to_chars' shortest scientific form.
ShortDecimal ToCharsDigits(uint64_t bits) {
  char text[40];
  const double value = std::bit_cast<double>(bits & ~kSignBit);
  const char* end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  ShortDecimal decimal{0, 0};
  int count = 0;
  const char* at = text;
  for (; at != end && *at != 'e'; ++at) {
    if (*at == '.') continue;
    decimal.digits = 10 * decimal.digits + static_cast<uint64_t>(*at - '0');
    ++count;
  }
  decimal.exponent = std::atoi(std::string(at + 1, end).c_str()) - (count - 1);
  return WithoutTrailingZeros(decimal);
}

std::string Shown(ShortDecimal decimal) {
  return std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent);
}

// The doubles whose digits differ from to_chars', shown.
std::vector<std::string> Mismatches(const std::vector<uint64_t>& values) {
  std::vector<std::string> mismatches;
  for (uint64_t bits : values) {
    const ShortDecimal expected = ToCharsDigits(bits);
    using Digits = ShortDecimal (*)(uint64_t);
    for (const auto& [how, digits] : {std::pair<const char*, Digits>{"fast", ShortestDoubleDigits},
                                      std::pair<const char*, Digits>{"exact", ExactDoubleDigits}}) {
      const ShortDecimal got = WithoutTrailingZeros(digits(bits));
      if (got.digits == expected.digits && got.exponent == expected.exponent) continue;
      char hex[20];
      std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(bits));
      mismatches.push_back(std::string(hex) + " " + how + ": " + Shown(got) + " for " +
                           Shown(expected));
    }
  }
  return mismatches;
}

// Below a power of two the gap to the next double down is half as wide: the
// shortest decimal may lie in the wider half only, or in neither neighbour
// of the nearest rounding at some length.
TEST(DoubleDigitsTest, EveryPowerOfTwoAndEveryLargestSignificand) {
  std::vector<uint64_t> values;
  for (uint64_t sign : {uint64_t{0}, kSignBit}) {
    for (uint64_t exponent = 1; exponent <= 2046; ++exponent) {
      values.push_back(sign | exponent << 52);
      values.push_back(sign | exponent << 52 | kFractionMask);
    }
    for (int bit = 0; bit < 52; ++bit) values.push_back(sign | uint64_t{1} << bit);  // subnormal
    values.push_back(sign | kFractionMask);  // the largest subnormal
  }
  const std::vector<std::string> mismatches = Mismatches(values);
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << values.size()
                                  << " differ, first " << mismatches.front();
}

// Where the fast search's approximations cannot tell a side: values that
// are whole or half numbers of the digits' units (integers, powers of ten,
// halves), and bounds that lie on a whole number.
TEST(DoubleDigitsTest, CloseCalls) {
  std::vector<uint64_t> values;
  const auto add = [&](double value) {  // and its neighbours, finite and not zero
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    for (uint64_t near : {bits - 1, bits, bits + 1}) {
      if (near != 0 && (near >> 52 & 0x7FF) != 0x7FF) values.push_back(near);
    }
  };
  double power = 1;
  for (int n = 0; n <= 308; ++n, power *= 10) add(power);
  power = 1;
  for (int n = 0; n < 323; ++n, power /= 10) add(power);
  for (uint64_t n = 1; n < 100000; n += 7) add(static_cast<double>(n * n * n));
  for (double half = 0.5; half < 1e16; half = half * 10 + 0.5) add(half);
  add(9007199254740993.0);  // 2^53 + 1, a tie read as the even 2^53
  add(5e-324);
  add(1.7976931348623157e308);
  const std::vector<std::string> mismatches = Mismatches(values);
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << values.size()
                                  << " differ, first " << mismatches.front();
}

TEST(DoubleDigitsTest, RandomValuesOfEveryExponent) {
  std::mt19937_64 random(19);
  std::vector<uint64_t> values;
  while (values.size() < 100000) {
    const uint64_t bits = random();
    if ((bits & ~kSignBit) != 0 && (bits >> 52 & 0x7FF) != 0x7FF) values.push_back(bits);
  }
  const std::vector<std::string> mismatches = Mismatches(values);
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << values.size()
                                  << " differ, first " << mismatches.front();
}

}  // namespace
}  // namespace chart2auto
