#include "records/real6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "base/failure.h"
#include "records/byte_order.h"
#include "support/hex.h"

namespace chart2auto {
namespace {

constexpr Real6 kSentinel = {0x5A, 0xA5, 0x5A, 0xA5, 0x5A, 0xA5};

// An extended value from its 80-bit image.
Extended80 Extended(bool negative, uint16_t exponent, uint64_t significand) {
  return Extended80::FromImage(static_cast<uint16_t>(exponent | (negative ? 0x8000 : 0)),
                               significand);
}

Extended80 X(double value) {
  return Extended80::FromDouble(value);
}

std::string Encoded(Extended80 value) {
  Real6 bytes = kSentinel;
  ToReal6(value, bytes);
  return Hex(bytes);
}

Real6 FromHex(const char* text) {
  Real6 bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<uint8_t>(std::stoul(std::string(text + 3 * i, 2), nullptr, 16));
  }
  return bytes;
}

TEST(ToReal6Test, WorkedExamplesAndLimits) {
  const struct {
    Extended80 value;
    const char* bytes;
  } kCases[] = {
      {X(1.0), "81 00 00 00 00 00"},
      {X(0.5), "80 00 00 00 00 00"},
      {X(-2.5), "82 00 00 00 00 A0"},
      {X(100.0), "87 00 00 00 00 48"},
      {X(180.0), "88 00 00 00 00 34"},
      {X(360.0), "89 00 00 00 00 34"},
      {X(8888.0), "8E 00 00 00 E0 0A"},
      {X(150.1), "88 9A 99 99 19 16"},
      {X(250.1), "88 9A 99 99 19 7A"},
      {X(0.0), "00 00 00 00 00 00"},
      {X(-0.0), "00 00 00 00 00 00"},
      // Exact ties go away from zero on both signs; just below (1 + 2^-40 - 2^-63) stays.
      {X(1.0 + 0x1p-40), "81 01 00 00 00 00"},
      {X(-(1.0 + 0x1p-40)), "81 01 00 00 00 80"},
      {Extended(false, 0x3FFF, 0x80000000007FFFFF), "81 00 00 00 00 00"},
      {Extended(true, 0x3FFF, 0x80000000007FFFFF), "81 00 00 00 00 80"},
      // Rounding up carries into the exponent.
      {X(2.0 - 0x1p-40), "82 00 00 00 00 00"},
      {X(-(2.0 - 0x1p-40)), "82 00 00 00 00 80"},
      // Upper limit, and the largest value that rounds down onto it,
      // (2 - 2^-40 - 2^-63) * 2^126.
      {X((2.0 - 0x1p-39) * 0x1p126), "FF FF FF FF FF 7F"},
      {X(-(2.0 - 0x1p-39) * 0x1p126), "FF FF FF FF FF FF"},
      {Extended(false, 0x407D, 0xFFFFFFFFFF7FFFFF), "FF FF FF FF FF 7F"},
      // Lower limit: below 2^-128 is zero unless it rounds up to 2^-128.
      {X(0x1p-128), "01 00 00 00 00 00"},
      {X(-0x1p-128), "01 00 00 00 00 80"},
      {X(0x1p-129), "00 00 00 00 00 00"},
      {X((2.0 - 0x1p-41) * 0x1p-129), "01 00 00 00 00 00"},
      {X(-(2.0 - 0x1p-41) * 0x1p-129), "01 00 00 00 00 80"},
      {Extended(false, 0x3F7E, 0xFFFFFFFFFF7FFFFF), "00 00 00 00 00 00"},
      {Extended(false, 0, 1), "00 00 00 00 00 00"},                  // smallest denormal
      {Extended(true, 1, 0x8000000000000000), "00 00 00 00 00 00"},  // smallest normal
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Encoded(c.value), c.bytes) << "value " << c.value.ToDouble();
  }
}

TEST(ToReal6Test, OverflowThrowsAndLeavesTheDestination) {
  const double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    Extended80 value;
    const char* what;
  } kCases[] = {
      {X((2.0 - 0x1p-40) * 0x1p126), "rounds up to 2^127"},
      {X(-(2.0 - 0x1p-40) * 0x1p126), "rounds down to -2^127"},
      {X(0x1p127), "2^127"},
      {X(1.8e38), "the double 1.8e38"},
      {X(-1.8e38), "the double -1.8e38"},
      {Extended(false, 0x7FFE, 0xFFFFFFFFFFFFFFFF), "largest extended"},
      {X(kInfinity), "+infinity"},
      {X(-kInfinity), "-infinity"},
      {Extended(false, 0x7FFF, 0xC000000000000000), "quiet NaN"},
      {Extended(true, 0x7FFF, 0xC000000000000000), "negative quiet NaN"},
      {Extended(false, 0x7FFF, 0xC123456789ABCDEF), "quiet NaN with payload"},
      {Extended(false, 0x7FFF, 0x8000000000000001), "signalling NaN"},
      {Extended(true, 0x7FFF, 0xBFFFFFFFFFFFFFFF), "negative signalling NaN"},
  };
  for (const auto& c : kCases) {
    Real6 dest = kSentinel;
    EXPECT_THROW(ToReal6(c.value, dest), EOverflow) << c.what;
    EXPECT_EQ(dest, kSentinel) << c.what;
  }
}

TEST(FromReal6Test, ExactValues) {
  const struct {
    const char* bytes;
    double value;  // all exact doubles
  } kCases[] = {
      {"81 00 00 00 00 00", 1.0},
      {"82 00 00 00 00 A0", -2.5},
      {"8E 00 00 00 E0 0A", 8888.0},
      {"88 9A 99 99 19 16", 322337295565.0 / 2147483648.0},
      {"88 9A 99 99 19 7A", 537085660365.0 / 2147483648.0},
      {"FF FF FF FF FF 7F", (2.0 - 0x1p-39) * 0x1p126},
      {"FF FF FF FF FF FF", -(2.0 - 0x1p-39) * 0x1p126},
      {"01 00 00 00 00 00", 0x1p-128},
      {"01 00 00 00 00 80", -0x1p-128},
      {"81 01 00 00 00 00", 1.0 + 0x1p-39},
      {"81 00 00 00 00 40", 1.5},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(FromReal6(FromHex(c.bytes)).IsIdenticalTo(X(c.value))) << c.bytes;
  }
  // 150.1 is stored inexactly: what comes back is not the double 150.1.
  EXPECT_FALSE(FromReal6(FromHex("88 9A 99 99 19 16")).IsIdenticalTo(X(150.1)));
}

TEST(FromReal6Test, ExponentZeroIsPositiveZero) {
  for (const char* bytes : {"00 00 00 00 00 00", "00 FF FF FF FF FF", "00 00 00 00 00 80"}) {
    EXPECT_TRUE(FromReal6(FromHex(bytes)).IsIdenticalTo(Extended80())) << bytes;
  }
}

TEST(Real6Test, DecodeThenEncodeGivesTheBytesBack) {
  std::mt19937_64 random(20240613);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 100000; ++i) {
    Real6 source;
    for (uint8_t& b : source) b = static_cast<uint8_t>(byte(random));
    if (i % 8 == 0) source[0] = 0;
    const Real6 expected = source[0] == 0 ? Real6{} : source;
    Real6 back = kSentinel;
    ToReal6(FromReal6(source), back);
    if (back != expected) {
      ADD_FAILURE() << Hex(source) << " came back as " << Hex(back);
      break;
    }
  }
}

// The six bytes of value worked out from the number alone, with none of the
// encoder's bit handling: |value| = m * 2^x with m in [0.5, 1), so the
// 40-bit significand is m * 2^40 rounded half away from zero, and the
// biased exponent is x + 128. Empty when the value cannot be stored.
std::optional<Real6> ReferenceReal6(Extended80 extended) {
  if (extended.BiasedExponent() == 0x7FFF) return std::nullopt;
  // Exact where long double has 64 significant bits or more.
  const long double value = (extended.IsNegative() ? -1 : 1) *
                            std::ldexp(static_cast<long double>(extended.Significand()),
                                       std::max<int>(extended.BiasedExponent(), 1) - 16383 - 63);
  Real6 bytes{};
  if (value == 0.0L) return bytes;
  int x = 0;
  const long double m = std::frexp(std::fabs(value), &x);
  long double significand = std::round(std::ldexp(m, 40));
  int exponent = x + 128;
  if (significand == 0x1p40L) {
    significand = 0x1p39L;
    ++exponent;
  }
  if (exponent <= 0) return bytes;
  if (exponent >= 256) return std::nullopt;
  // Bytes 1..5: the 39 fraction bits, then the sign, as one base-256 number.
  long double word = significand - 0x1p39L + (std::signbit(value) ? 0x1p39L : 0.0L);
  bytes[0] = static_cast<uint8_t>(exponent);
  for (size_t i = 1; i < bytes.size(); ++i) {
    const long double rest = std::floor(word / 256.0L);
    bytes[i] = static_cast<uint8_t>(word - rest * 256.0L);
    word = rest;
  }
  return bytes;
}

// Random extended values with exponents over and around the six-byte range
// and significands that often sit on, just below or just above a rounding
// tie or one step short of carrying into the exponent.
class ExtendedSource {
 public:
  Extended80 Next() {
    const bool negative = Bits() & 1;
    const uint16_t exponent = Exponent();
    if (exponent == 0) return Extended(negative, 0, Bits() >> 1);  // denormal
    return Extended(negative, exponent, Significand());
  }

 private:
  uint64_t Bits() { return random_(); }

  uint16_t Exponent() {
    constexpr int kRealZero = 16383 - 129;  // extended exponent of Real6 byte 0
    const uint64_t pick = Bits() % 16;
    if (pick < 10) return static_cast<uint16_t>(kRealZero - 3 + static_cast<int>(Bits() % 263));
    if (pick < 12) return static_cast<uint16_t>(kRealZero - 1 + static_cast<int>(Bits() % 3));
    if (pick < 14) return static_cast<uint16_t>(kRealZero + 254 + static_cast<int>(Bits() % 3));
    if (pick < 15) return static_cast<uint16_t>(Bits() % 0x8000);
    return static_cast<uint16_t>(Bits() % 2 == 0 ? 0 : 0x7FFF);
  }

  uint64_t Significand() {
    constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
    constexpr uint64_t kLow24 = (uint64_t{1} << 24) - 1;
    constexpr uint64_t kTails[] = {0x800000, 0x7FFFFF, 0x800001, 0};
    uint64_t significand = Bits() | kIntegerBit;
    const uint64_t pick = Bits() % 4;
    if (pick >= 1) significand = (significand & ~kLow24) | kTails[Bits() % 4];
    if (pick == 3) significand |= ~kLow24;  // bits 63..24 all ones
    return significand;
  }

  std::mt19937_64 random_{1304484};
};

TEST(ToReal6Test, AgreesWithAnArithmeticReferenceOnRandomValues) {
  if (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "the reference needs a long double of 64 significant bits or more";
  }
  ExtendedSource source;
  int faults = 0;
  for (int i = 0; i < 300000 && faults < 5; ++i) {
    const Extended80 value = source.Next();
    const std::optional<Real6> expected = ReferenceReal6(value);
    Real6 dest = kSentinel;
    bool overflow = false;
    try {
      ToReal6(value, dest);
    } catch (const EOverflow&) {
      overflow = true;
    }
    const bool agrees = expected ? !overflow && dest == *expected : overflow && dest == kSentinel;
    if (!agrees) {
      ++faults;
      uint8_t image[10];
      EncodeFixed64(image, value.Significand());
      EncodeFixed16(image + 8, value.SignAndExponent());
      ADD_FAILURE() << "extended image (little-endian) " << Hex(image) << ": expected "
                    << (expected ? Hex(*expected) : "overflow") << ", got "
                    << (overflow ? "overflow" : Hex(dest));
    }
  }
}

// The encoder for doubles works on the double's own bits; it must write the
// same bytes as widening the double first, and fail where that fails.
std::string EncodedDouble(double value) {
  Real6 bytes = kSentinel;
  try {
    ToReal6(value, bytes);
  } catch (const EOverflow&) {
    EXPECT_EQ(bytes, kSentinel);
    return "overflow";
  }
  Real6 tried = kSentinel;
  EXPECT_TRUE(TryToReal6(value, tried));
  EXPECT_EQ(tried, bytes);
  return Hex(bytes);
}

std::string EncodedWidened(double value) {
  Real6 bytes = kSentinel;
  try {
    ToReal6(Extended80::FromDouble(value), bytes);
  } catch (const EOverflow&) {
    return "overflow";
  }
  return Hex(bytes);
}

TEST(ToReal6Test, DoubleEncodesAsItsWidenedValue) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  for (const double value : {0.0,
                             -0.0,
                             1.0,
                             -2.5,
                             150.1,
                             250.1,
                             8888.0,
                             1.8e38,
                             -1.8e38,
                             1.7e38,
                             0x1p-128,
                             0x1p-129,
                             0x1.fffffffffffffp-129,
                             1 + 0x1p-40,
                             -(1 + 0x1p-40),
                             2 - 0x1p-40,
                             0x1.fffffffffp+126,
                             0x1.fffffffff8p+126,
                             5e-324,
                             1e308,
                             kInfinity,
                             -kInfinity,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::signaling_NaN()}) {
    EXPECT_EQ(EncodedDouble(value), EncodedWidened(value)) << value;
  }
  std::mt19937_64 random(1304);
  for (int i = 0; i < 200000; ++i) {
    // Exponents around the six-byte range and fractions near rounding ties.
    const uint64_t exponent = 1023 - 140 + random() % 280;
    uint64_t fraction = random() & ((uint64_t{1} << 52) - 1);
    if (i % 3 == 0) fraction |= (uint64_t{1} << 13) - 1;
    if (i % 5 == 0) fraction = (fraction & ~((uint64_t{1} << 13) - 1)) | (uint64_t{1} << 12);
    const uint64_t bits = (static_cast<uint64_t>(i % 2) << 63) | (exponent << 52) | fraction;
    const double value = std::bit_cast<double>(i % 97 == 0 ? random() : bits);
    ASSERT_EQ(EncodedDouble(value), EncodedWidened(value)) << std::hexfloat << value;
  }
}

// The sum's short way (through the double sum) must write what the
// extended sum writes. Operands whose double sum ends in bits near 0x000 or
// 0xFFF, where the short way must give up, and sums that carry.
std::string EncodedExtendedSum(double x, double addend) {
  Real6 bytes = kSentinel;
  try {
    ToReal6(Extended80::FromDouble(x) + Extended80::FromDouble(addend), bytes);
  } catch (const EOverflow&) {
    return "overflow";
  }
  return Hex(bytes);
}

std::string EncodedSum(double x, double addend) {
  Real6 bytes = kSentinel;
  try {
    ToReal6OfSum(x, addend, bytes);
  } catch (const EOverflow&) {
    EXPECT_EQ(bytes, kSentinel);
    return "overflow";
  }
  return Hex(bytes);
}

TEST(ToReal6OfSumTest, WritesWhatTheExtendedSumWrites) {
  std::mt19937_64 random(400);
  constexpr uint64_t kTails[] = {0x000, 0xFFF, 0x001, 0xFFE, 0x800, 0x7FF};
  for (int i = 0; i < 200000; ++i) {
    const double addend =
        i % 3 == 0 ? 400.0 : (i % 3 == 1 ? 180.0 : std::ldexp(1.0, i % 200 - 100));
    uint64_t bits = random();
    if (i % 2 == 0) bits = (bits & ~uint64_t{0xFFF}) | kTails[random() % 6];
    if (i % 5 == 0) bits = (bits & 0x800FFFFFFFFFFFFF) | ((1023 + random() % 20) << 52);
    const double x = std::bit_cast<double>(bits);
    if (std::isnan(x)) continue;
    ASSERT_EQ(EncodedSum(x, addend), EncodedExtendedSum(x, addend))
        << std::hexfloat << x << " + " << addend;
  }
  EXPECT_EQ(EncodedSum(1e300, 400.0), "overflow");
  EXPECT_EQ(EncodedSum(-400.0, 400.0), "00 00 00 00 00 00");
}

}  // namespace
}  // namespace chart2auto
