// The two-halves Uint128 of 32-bit targets, against the compiler's own
// unsigned __int128 where there is one.
#define CHART2AUTO_PORTABLE_UINT128 1
#include "records/uint128.h"

#include <gtest/gtest.h>

#include <random>

namespace chart2auto {
namespace {

#ifdef __SIZEOF_INT128__
// __extension__ keeps pedantic builds from warning about the non-standard 128-bit reference type.
__extension__ typedef unsigned __int128 Native;

Native AsNative(Uint128 x) {
  // Rebuilds the native value from the two halves, with the high half shifted into the top 64
  // bits.
  return (Native{x.High()} << 64) | x.Low();
}

// Operands with long runs of ones and zeros, where carries and borrows go far.
uint64_t Operand(std::mt19937_64& random) {
  const uint64_t bits = random();
  // Picks among random bits shifted down, a run of ones at the top, a single set bit, and
  // unshifted random bits.
  switch (random() % 4) {
    case 0:
      return bits >> (random() % 64);
    case 1:
      return ~uint64_t{0} << (random() % 64);
    case 2:
      return uint64_t{1} << (random() % 64);
    default:
      return bits;
  }
}

TEST(PortableUint128Test, AgreesWithTheNativeType) {
  // A fixed seed makes every run draw the same operands, so a failing index can be replayed.
  std::mt19937_64 random(128);
  for (int i = 0; i < 100000; ++i) {
    const Uint128 a(Operand(random), Operand(random));
    const Uint128 b(Operand(random), Operand(random));
    const int shift = static_cast<int>(random() % 128);
    const uint64_t x = Operand(random);
    const uint64_t y = Operand(random);
    ASSERT_TRUE(AsNative(a + b) == AsNative(a) + AsNative(b)) << i;
    ASSERT_TRUE(AsNative(a - b) == AsNative(a) - AsNative(b)) << i;
    ASSERT_TRUE(AsNative(a << shift) == AsNative(a) << shift) << i << " shift " << shift;
    ASSERT_TRUE(AsNative(a >> shift) == AsNative(a) >> shift) << i << " shift " << shift;
    ASSERT_TRUE(AsNative(Uint128::Product(x, y)) == Native{x} * y) << i;
    // The expected count is 128 for zero, and otherwise comes from the highest non-zero half.
    ASSERT_EQ(a.CountLeadingZeros(), a.High() != 0
                                         ? __builtin_clzll(a.High())
                                         : (a.Low() != 0 ? 64 + __builtin_clzll(a.Low()) : 128));
    const uint64_t divisor = y | 1;
    // Reducing the high half modulo the divisor keeps the dividend below divisor * 2^64, so the
    // quotient fits 64 bits. The y | 1 above keeps the divisor non-zero.
    const Uint128 dividend(a.High() % divisor, a.Low());  // the quotient fits 64 bits
    uint64_t remainder = 0;
    const uint64_t quotient = Uint128::DivideNarrow(dividend, divisor, remainder);
    ASSERT_TRUE(quotient == AsNative(dividend) / divisor) << i;
    ASSERT_TRUE(remainder == AsNative(dividend) % divisor) << i;
  }
}
#endif

}  // namespace
}  // namespace chart2auto
