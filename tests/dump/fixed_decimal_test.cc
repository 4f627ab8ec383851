#include "dump/numbers/fixed_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "dump/numbers/decimal.h"

namespace chart2auto {
namespace {

// Values where the one-step way could part from the general search: whole
// numbers, the ends of the fixed-point range and their neighbours, 17-digit
// values, powers of two (a narrower gap below), whole numbers near 2^53,
// subnormals. The decimals are those the general search gives.
TEST(FixedDecimalTest, AgreesWithTheGeneralSearchAtTheEdges) {
  const struct {
    double value;
    const char* decimal;
  } kCases[] = {
      {-360.0, "-360"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1e+15"},
      {0x1.3333333333334p-2, "0.30000000000000004"},
      {-0x1.5555555555555p-1, "-0.6666666666666666"},
      {0x1.67fffffffffffp+8, "359.99999999999994"},
      {0x1.4f8b588e368f1p-17, "0.00001"},
      {0x1.4f8b588e368f2p-17, "0.000010000000000000003"},
      {0x1.4f8b588e368f6p-17, "0.00001000000000000001"},
      {0x1.4f8b588e368f0p-17, "9.999999999999999e-06"},
      {0x1.c6bf52633ffffp+49, "999999999999999.9"},
      {0x1.c12218377de6bp+46, "123456789012345.67"},
      {0x1p-3, "0.125"},
      {0x1.0000000000001p-3, "0.12500000000000003"},
      {-0x1p-10, "-0.0009765625"},
      {0x1.fffffffffffffp+52, "9.007199254740991e+15"},
      {0x1.0000000000001p+53, "9.007199254740994e+15"},
      {0x1p-1022, "2.2250738585072014e-308"},
      {0x0.fffffffffffffp-1022, "2.225073858507201e-308"},
      {0x0.0000000000001p-1022, "5e-324"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DoubleDecimal(std::bit_cast<uint64_t>(c.value)), c.decimal) << c.decimal;
  }
}

// The significant digits of a decimal, without sign, point or leading and
// trailing zeros, and the power of ten of the first: "-0.0123" and
// "1.23e-02" both give 123 and -2.
struct Significand {
  std::string digits;
  int exponent = 0;
};

Significand SignificandOf(std::string_view text) {
  Significand s;
  int point = -1;  // digits before the point, once seen
  int seen = 0;
  size_t i = text.starts_with('-') ? 1 : 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = seen;
      continue;
    }
    ++seen;
    if (s.digits.empty() && text[i] == '0') {
      --s.exponent;
      continue;
    }
    s.digits += text[i];
  }
  s.exponent += (point < 0 ? seen : point) - 1;
  if (i < text.size()) {
    const size_t sign = i + 1;
    int power = 0;
    std::from_chars(text.data() + sign + 1, text.data() + text.size(), power);
    s.exponent += text[sign] == '-' ? -power : power;
  }
  while (s.digits.ends_with('0')) s.digits.pop_back();
  return s;
}

// Every value the one-step way takes gives the digits and power of ten of
// the shortest round trip that the library finds, in fixed-point notation.
TEST(FixedDecimalTest, GivesTheShortestRoundTripDigits) {
  std::mt19937_64 random(13);
  int taken = 0;
  for (int i = 0; i < 200000; ++i) {
    // Any sign and fraction, exponents from below 1e-5 to beyond 1e15.
    const uint64_t bits = (random() & 0x800FFFFFFFFFFFFF) | ((1000 + random() % 80) << 52);
    char fixed[kFixedDecimalRoom];
    const char* end = WriteFixedDecimal(bits, fixed);
    if (end == nullptr) continue;
    ++taken;
    const std::string_view decimal(fixed, static_cast<size_t>(end - fixed));
    char scientific[32];
    const double value = std::bit_cast<double>(bits);
    const char* last =
        std::to_chars(scientific, scientific + 32, value, std::chars_format::scientific).ptr;
    const Significand expected = SignificandOf(std::string_view(scientific, last));
    const Significand got = SignificandOf(decimal);
    ASSERT_EQ(got.digits, expected.digits) << decimal;
    ASSERT_EQ(got.exponent, expected.exponent) << decimal;
    ASSERT_EQ(decimal.find('e'), std::string_view::npos) << decimal;
    ASSERT_EQ(decimal.starts_with('-'), value < 0) << decimal;
  }
  EXPECT_GT(taken, 100000);
}

}  // namespace
}  // namespace chart2auto
