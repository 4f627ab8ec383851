// The fast search for a six-byte real's shortest digits against the exact
// one, which real6_decimal_test.cc holds to the slow yardstick: at random
// over every exponent, and at the close calls that its approximations must
// hand over, a bound or the value on or next to a whole number.

#include "dump/numbers/real6_digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace chart2auto {
namespace {

constexpr uint64_t kIntegerBit = uint64_t{1} << 39;
constexpr uint64_t kFractionMask = kIntegerBit - 1;
constexpr int kLowestP = -167;  // exponent byte 1
constexpr int kHighestP = 87;   // exponent byte 255

void ExpectSameAsExact(uint64_t k, int p) {
  const ShortDecimal fast = WithoutTrailingZeros(ShortestReal6Digits(k, p));
  const ShortDecimal exact = ExactReal6Digits(k, p);
  EXPECT_EQ(fast.digits, exact.digits) << "k " << k << " p " << p;
  EXPECT_EQ(fast.exponent, exact.exponent) << "k " << k << " p " << p;
}

TEST(Real6DigitsTest, RandomSignificandsOfEveryExponentAsTheExactSearch) {
  std::mt19937_64 random(40);
  for (int p = kLowestP; p <= kHighestP; ++p) {
    ExpectSameAsExact(kIntegerBit, p);
    ExpectSameAsExact(kIntegerBit + 1, p);
    ExpectSameAsExact(kIntegerBit | kFractionMask, p);
    for (int i = 0; i < 4000; ++i) ExpectSameAsExact(kIntegerBit | (random() & kFractionMask), p);
  }
}

// x^-1 modulo m, for x prime to m.
uint64_t Inverse(uint64_t x, uint64_t m) {
  int64_t a = static_cast<int64_t>(x % m), b = static_cast<int64_t>(m), u = 1, v = 0;
  while (b != 0) {
    const int64_t t = a / b;
    a -= t * b;
    u -= t * v;
    std::swap(a, b);
    std::swap(u, v);
  }
  return static_cast<uint64_t>((u % static_cast<int64_t>(m) + static_cast<int64_t>(m))) % m;
}

// The significands from 2^39 on that are c modulo m, and those next to them.
std::vector<uint64_t> SignificandsOf(uint64_t c, uint64_t m) {
  std::vector<uint64_t> ks;
  uint64_t k = kIntegerBit + (c + m - kIntegerBit % m) % m;
  for (int i = 0; i < 3 && k < 2 * kIntegerBit; ++i, k += m * 7919) {
    for (uint64_t near : {k - 1, k, k + 1}) {
      if (near >= kIntegerBit && near < 2 * kIntegerBit) ks.push_back(near);
    }
  }
  return ks;
}

// Above 10^13, where a value k * 2^p counted in 10^q (q > 0) is
// k * 2^(p - q) / 5^q, it is a whole number for k a multiple of 5^q; its
// bounds, k - 1/2 - 2^-25 and k + 1/2 - 2^-14 in units of 2^p, are for k
// with 2^25 k = 1 + 2^24 and 2^14 k = 2^13 - 1 modulo 5^q. Below, where
// 5^-q is exact, the value is a whole number or a half at small fractions.
TEST(Real6DigitsTest, CloseCallsAsTheExactSearch) {
  uint64_t five = 1;
  for (int q = 1; five * 5 < kIntegerBit; ++q) {
    five *= 5;
    const uint64_t lowBound = (1 + (uint64_t{1} << 24)) % five * Inverse(uint64_t{1} << 25, five);
    const uint64_t highBound = ((uint64_t{1} << 13) - 1) * Inverse(uint64_t{1} << 14, five);
    std::vector<uint64_t> ks = SignificandsOf(0, five);
    for (uint64_t k : SignificandsOf(lowBound % five, five)) ks.push_back(k);
    for (uint64_t k : SignificandsOf(highBound % five, five)) ks.push_back(k);
    for (int p = 0; p <= kHighestP; ++p) {
      for (uint64_t k : ks) ExpectSameAsExact(k, p);
    }
  }
  for (int p = kLowestP; p <= kHighestP; ++p) {
    for (uint64_t low = 0; low < 64; ++low) {
      ExpectSameAsExact(kIntegerBit | low, p);
      ExpectSameAsExact(kIntegerBit | (low << 20), p);
      ExpectSameAsExact((2 * kIntegerBit - 1) ^ low, p);
    }
  }
}

// Values a hair above a half in the units of an exact scale: the fraction's
// leading bits are those of a half and only the bits below them differ.
// Found by comparing the two searches on 100 million random reals.
TEST(Real6DigitsTest, AHairAboveAHalfAsTheExactSearch) {
  const struct {
    uint64_t k;
    int p;
  } kCases[] = {{1008540737061, -83}, {1093594341445, -82}, {767088485147, -71},
                {655582240891, -60},  {631915360562, -58},  {783913020383, -48},
                {685210377892, -42},  {760451122126, -38},  {834810487941, -37},
                {825694713863, -36}};
  for (const auto& c : kCases) ExpectSameAsExact(c.k, c.p);
}

// Values within the errors of an approximate scale of a half: which whole
// number is nearest only the exact search can tell. Found by comparing the
// two searches on 38 million random reals with that hand-over left out.
TEST(Real6DigitsTest, NearAHalfWithAnApproximateScaleAsTheExactSearch) {
  const struct {
    uint64_t k;
    int p;
  } kCases[] = {{926789502200, -126}, {689367901078, -101}, {829844637315, 38}, {635611939426, 59}};
  for (const auto& c : kCases) ExpectSameAsExact(c.k, c.p);
}

}  // namespace
}  // namespace chart2auto
