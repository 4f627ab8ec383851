// The digit writers against printf's digits: every place of each of the
// four-digit groups, the ends of the range, and random numbers; and a
// decimal's digits as its writer lays them out, zeros at its end counted.

#include "dump/numbers/decimal_digits.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "records/byte_order.h"

namespace chart2auto {
namespace {

std::string Padded(uint64_t n, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*" PRIu64, width, n);
  return text;
}

std::string Text(Uint128 digits) {
  uint8_t bytes[16];
  EncodeFixed64(bytes, digits.Low());
  EncodeFixed64(bytes + 8, digits.High());
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Numbers that set each digit in turn to each value, the group ends, and
// random ones below 10^16.
std::vector<uint64_t> Numbers() {
  std::vector<uint64_t> numbers = {0, 9999, 10000, 99999999, 100000000, 9999999999999999};
  for (uint64_t place = 1; place < kPowersOfTen[16]; place *= 10) {
    for (uint64_t digit = 1; digit <= 9; ++digit) {
      numbers.push_back(digit * place);
      numbers.push_back(digit * place - 1);
    }
  }
  std::mt19937_64 random(16);
  for (int i = 0; i < 100000; ++i) numbers.push_back(random() % kPowersOfTen[16]);
  return numbers;
}

TEST(DecimalDigitsTest, SixteenDigitsInOrder) {
  for (uint64_t n : Numbers()) ASSERT_EQ(Text(SixteenDigits(n)), Padded(n, 16)) << n;
}

TEST(DecimalDigitsTest, EightDigitsInOrder) {
  for (uint64_t n : Numbers()) {
    uint8_t eight[8];
    EncodeFixed64(eight, EightDigits(static_cast<uint32_t>(n % kPowersOfTen[8])));
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(eight), 8), Padded(n % kPowersOfTen[8], 8));
  }
}

// The first digit lowest and zeros after the last; `count` up to the last
// digit that is not a zero, `size` up to the units.
TEST(DecimalDigitsTest, DigitTextCountsTheZerosAtItsEnd) {
  for (uint64_t n : Numbers()) {
    if (n == 0) continue;
    const std::string digits = std::to_string(n);
    const DigitText text = DigitTextOf(n);
    ASSERT_EQ(Text(text.digits), digits + std::string(16 - digits.size(), '0')) << n;
    ASSERT_EQ(text.size, static_cast<int>(digits.size())) << n;
    ASSERT_EQ(text.count, static_cast<int>(digits.find_last_not_of('0') + 1)) << n;
  }
}

}  // namespace
}  // namespace chart2auto
