// The decimals of six-byte reals against the slow, exact yardstick of
// slow_decimals.h: every exponent, each sign, the fraction at zero (a power
// of two, where the gap below is half the gap above), at its largest and at
// random. A decimal "encodes back" when, read as a double and read as an
// extended value (to nearest, ties to even), it gives the same six bytes
// through ToReal6 either way: a JSON or CSV reader, and chart2auto itself,
// read decimals as doubles.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "base/failure.h"
#include "dump/numbers/decimal.h"
#include "records/byte_order.h"
#include "records/real6.h"
#include "slow_decimals.h"

namespace chart2auto {
namespace {

constexpr uint64_t kIntegerBit = uint64_t{1} << 39;
constexpr uint64_t kFractionMask = kIntegerBit - 1;

Real6 Real6Of(int exponentByte, uint64_t fraction, bool negative) {
  Real6 bytes;
  bytes[0] = static_cast<uint8_t>(exponentByte);
  const uint64_t word = fraction | (negative ? kIntegerBit : 0);
  bytes[1] = static_cast<uint8_t>(word);
  EncodeFixed32(bytes.data() + 2, static_cast<uint32_t>(word >> 8));
  return bytes;
}

std::string Hex(const Real6& bytes) {
  std::string text;
  for (uint8_t byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X ", byte);
    text += pair;
  }
  return text;
}

// text read as a double, to nearest, then encoded by ToReal6.
bool EncodesAsDoubleTo(const std::string& text, const Real6& bytes) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  Real6 encoded;
  return error == std::errc() && end == text.data() + text.size() && TryToReal6(value, encoded) &&
         encoded == bytes;
}

bool EncodesTo(const DecimalNumber& decimal, const Real6& bytes) {
  Real6 encoded;
  try {
    ToReal6(ReadExtended(decimal), encoded);
  } catch (const EOverflow&) {
    return false;  // rounds to 2^127 or beyond
  }
  return encoded == bytes && EncodesAsDoubleTo(ToText(decimal), bytes);
}

// The decimal shown encodes back; no decimal with one significant digit
// fewer does (the two next to the value are the only ones that could, as
// the decimals encoding to the bytes form an interval around it); and of
// the two decimals with as many digits next to the value, the shown one is
// the nearer that encodes back, on a tie the one with an even last digit;
// in fixed-point notation from 1e-5 up to before 1e15, else in scientific.
void ExpectShortestNearest(int exponentByte, uint64_t fraction, bool negative) {
  const Real6 bytes = Real6Of(exponentByte, fraction, negative);
  const std::string shown = Real6Decimal(bytes);
  SCOPED_TRACE(Hex(bytes) + "shown as " + shown);
  const DecimalNumber decimal = ParseDecimal(shown);
  ASSERT_TRUE(EncodesTo(decimal, bytes));

  const DecimalNumber exact =
      ExactDecimalOf(negative, Uint128::FromLow(kIntegerBit | fraction), exponentByte - 168);
  const size_t digits = decimal.digits.size();
  const int firstExponent = decimal.exponent + static_cast<int>(digits) - 1;
  EXPECT_EQ(shown.find('e') != std::string::npos, firstExponent < -5 || firstExponent > 14);
  if (digits > 1) {
    const Neighbours fewer = NeighboursOf(exact, digits - 1);
    EXPECT_FALSE(EncodesTo(fewer.below, bytes)) << ToText(fewer.below) << " is shorter";
    EXPECT_FALSE(EncodesTo(fewer.above, bytes)) << ToText(fewer.above) << " is shorter";
  }
  const Neighbours same = NeighboursOf(exact, digits);
  const bool belowFirst =
      same.restAgainstHalf < 0 || (same.restAgainstHalf == 0 && same.belowEndsEven);
  const DecimalNumber& first = belowFirst ? same.below : same.above;
  const DecimalNumber& second = belowFirst ? same.above : same.below;
  EXPECT_EQ(decimal, EncodesTo(first, bytes) ? first : second)
      << "nearer: " << ToText(first) << ", then " << ToText(second);
}

TEST(Real6DecimalTest, EveryExponentShowsTheShortestNearestThatEncodesBack) {
  std::mt19937_64 random(19);
  for (int exponentByte = 1; exponentByte <= 255; ++exponentByte) {
    for (bool negative : {false, true}) {
      ExpectShortestNearest(exponentByte, 0, negative);
      ExpectShortestNearest(exponentByte, kFractionMask, negative);
      for (int i = 0; i < 6; ++i) {
        ExpectShortestNearest(exponentByte, random() & kFractionMask, negative);
      }
    }
  }
}

// The few reals whose shortest decimal for an extended reader is, read as a
// double, nearer the next real: one in tens of thousands, so many are tried.
TEST(Real6DecimalTest, RandomRealsEncodeBackReadAsDoubles) {
  std::mt19937_64 random(6);
  for (int i = 0; i < 2000000; ++i) {
    const uint64_t bits = random();
    const Real6 bytes =
        Real6Of(static_cast<int>(bits % 255) + 1, (bits >> 8) & kFractionMask, (bits >> 63) != 0);
    const std::string shown = Real6Decimal(bytes);
    ASSERT_TRUE(EncodesAsDoubleTo(shown, bytes)) << Hex(bytes) << "shown as " << shown;
  }
}

// The yardstick's reader against the hardware's, where long double is the
// 80-bit type (little-endian x86): decimals near and at the midpoints
// between extended values, where ties go to the even significand.
std::optional<Extended80> HardwareRead(const std::string& text) {
  if constexpr (std::numeric_limits<long double>::digits == 64 && kHostIsLittleEndian) {
    const long double value = std::strtold(text.c_str(), nullptr);
    uint8_t image[sizeof value];
    std::memcpy(image, &value, sizeof value);
    return Extended80::FromImage(DecodeFixed16(image + 8), DecodeFixed64(image));
  }
  return std::nullopt;
}

TEST(SlowDecimalsTest, ReadsAsTheHardwareDoes) {
  if (!HardwareRead("1")) GTEST_SKIP() << "no reader of decimals into the 80-bit type here";
  std::mt19937_64 random(80);
  for (int i = 0; i < 3000; ++i) {
    // The midpoint above a random extended value of the six-byte range,
    // and the decimals of 20 and 21 digits around it.
    const uint64_t significand = random() | Extended80::kIntegerBit;
    const Uint128 twiceAndOne = (Uint128::FromLow(significand) << 1) | Uint128::FromLow(1);
    const int p = static_cast<int>(random() % 260) - 200;
    const DecimalNumber midpoint = ExactDecimalOf(i % 2 == 1, twiceAndOne, p - 1);
    for (const DecimalNumber& decimal :
         {midpoint, NeighboursOf(midpoint, 20).below, NeighboursOf(midpoint, 21).above}) {
      const Extended80 slow = ReadExtended(decimal);
      const Extended80 hardware = *HardwareRead(ToText(decimal));
      ASSERT_TRUE(slow.IsIdenticalTo(hardware)) << ToText(decimal);
    }
  }
}

}  // namespace
}  // namespace chart2auto
