#include "dump/numbers/decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "base/failure.h"
#include "records/byte_order.h"

namespace chart2auto {
namespace {

// Six-byte reals whose values are known from the format: the worked
// examples and the option codes of the conversion.
TEST(Real6DecimalTest, KnownValues) {
  const struct {
    Real6 bytes;
    const char* decimal;
  } kCases[] = {
      {{0x81, 0, 0, 0, 0, 0}, "1"},
      {{0x80, 0, 0, 0, 0, 0}, "0.5"},
      {{0x82, 0, 0, 0, 0, 0xA0}, "-2.5"},
      {{0x87, 0, 0, 0, 0, 0x48}, "100"},
      {{0x89, 0, 0, 0, 0, 0x34}, "360"},
      {{0x8E, 0, 0, 0, 0xE0, 0x0A}, "8888"},
      {{0x88, 0x9A, 0x99, 0x99, 0x19, 0x16}, "150.1"},
      {{0x88, 0x9A, 0x99, 0x99, 0x59, 0x16}, "150.35"},
      {{0x8E, 0x66, 0x66, 0x66, 0x80, 0x1A}, "9888.1"},
      // 1000.1 + 0.33333, rounded twice, lies one step below the six-byte
      // real nearest to 1000.43333 (which is 8A C1 AD BB 1B 7A).
      {{0x8A, 0xC0, 0xAD, 0xBB, 0x1B, 0x7A}, "1000.433329999"},
      {{0x7F, 0x8D, 0xD1, 0x3A, 0xAA, 0x2A}, "0.33333"},
      // 2^-67: the gap below a power of two is half the gap above, and the
      // decimal of 12 digits above the value encodes back, that below not.
      {{0x3E, 0, 0, 0, 0, 0}, "6.77626357804e-21"},
      // (2^39 + 1) / 4 and (2^39 + 3) / 4 lie halfway between two decimals
      // of 13 digits, both encoding back: the one with an even last digit.
      {{0xA6, 0x01, 0, 0, 0, 0}, "137438953472.2"},
      {{0xA6, 0x03, 0, 0, 0, 0}, "137438953472.8"},
      // 318.306319108 read as a double is nearer the next six-byte real.
      {{0x89, 0xEB, 0x76, 0x35, 0x27, 0x1F}, "318.3063191078"},
      // At the upper bound of the decimals that encode back: one digit
      // fewer gives the next real.
      {{0xCC, 0xCB, 0xE4, 0xA1, 0x00, 0x00}, "3.777966096747e+22"},
      {{0, 0, 0, 0, 0, 0}, "0"},
      // A zero exponent byte is zero; other bytes set there are shown too.
      {{0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "0 (bytes 00 FF FF FF FF FF)"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Real6Decimal(c.bytes), c.decimal);
}

// The decimal read as an extended value, to nearest: strtold where long
// double is the 80-bit type (little-endian x86); no reader elsewhere.
std::optional<Extended80> ReadExtended(const char* text) {
  if constexpr (std::numeric_limits<long double>::digits == 64 && kHostIsLittleEndian) {
    const long double value = std::strtold(text, nullptr);
    uint8_t image[sizeof value];
    std::memcpy(image, &value, sizeof value);
    return Extended80::FromImage(DecodeFixed16(image + 8), DecodeFixed64(image));
  }
  return std::nullopt;
}

Real6 Encode(Extended80 value) {
  Real6 bytes;
  ToReal6(value, bytes);
  return bytes;
}

size_t SignificantDigits(const std::string& decimal) {
  std::string digits;
  for (char c : decimal.substr(0, decimal.find('e'))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
}

// The value rounded to `digits` significant decimal digits encodes to bytes.
bool RoundedEncodesTo(const Real6& bytes, size_t digits) {
  char text[64];  // six-byte reals are exact doubles
  std::snprintf(text, sizeof text, "%.*e", static_cast<int>(digits) - 1,
                FromReal6(bytes).ToDouble());
  try {
    return Encode(*ReadExtended(text)) == bytes;
  } catch (const EOverflow&) {
    return false;  // rounded up to 2^127 or beyond
  }
}

// The decimal encodes back to the same bytes, and no decimal with one
// significant digit fewer does.
TEST(Real6DecimalTest, ShortestThatEncodesBack) {
  if (!ReadExtended("1")) GTEST_SKIP() << "no reader of decimals into the 80-bit type here";
  const Real6 kCases[] = {
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // the largest value, just below 2^127
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // and its negative
      {0x01, 0, 0, 0, 0, 0},                 // the smallest, 2^-128
      {0x01, 0x01, 0, 0, 0, 0x80},
      {0x96, 0xE4, 0x18, 0x60, 0x6A, 0x15},  // a Julian day of 1990
      {0x81, 0x01, 0, 0, 0, 0},              // 1 + 2^-39
      {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // 2 - 2^-39
      {0x6C, 0x55, 0x55, 0x55, 0x55, 0x55},
  };
  for (const Real6& bytes : kCases) {
    const std::string decimal = Real6Decimal(bytes);
    EXPECT_EQ(Encode(*ReadExtended(decimal.c_str())), bytes) << decimal;
    const size_t digits = SignificantDigits(decimal);
    EXPECT_GT(digits, 1u) << decimal;
    EXPECT_FALSE(RoundedEncodesTo(bytes, digits - 1)) << decimal << " is not the shortest";
  }
}

TEST(DoubleDecimalTest, ShortestRoundTripAndNonNumbers) {
  const struct {
    double value;
    const char* decimal;
  } kNumbers[] = {
      {0.1, "0.1"},
      {-0.0, "-0"},
      {2451234.5, "2451234.5"},
      {23.4392911, "23.4392911"},
      {1e-5, "0.00001"},
      {1.5e-6, "1.5e-06"},
      {1e14, "100000000000000"},
      {1e15, "1e+15"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const auto& c : kNumbers) {
    EXPECT_EQ(DoubleDecimal(std::bit_cast<uint64_t>(c.value)), c.decimal);
  }
  EXPECT_EQ(DoubleDecimal(0x7FF0000000000000), "Infinity");
  EXPECT_EQ(DoubleDecimal(0xFFF0000000000000), "-Infinity");
  EXPECT_EQ(DoubleDecimal(0x7FF8000000000000), "NaN 0x7FF8000000000000");
  EXPECT_EQ(DoubleDecimal(0xFFF8000000000001), "NaN 0xFFF8000000000001");
  EXPECT_EQ(DoubleDecimal(0x7FF0000000000001), "sNaN 0x7FF0000000000001");
  EXPECT_TRUE(IsFiniteDouble(std::bit_cast<uint64_t>(1e308)));
  EXPECT_FALSE(IsFiniteDouble(0x7FF0000000000000));
}

}  // namespace
}  // namespace chart2auto
