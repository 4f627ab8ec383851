#include "convert/normalize_degrees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/failure.h"

namespace chart2auto {
namespace {

TEST(NormalizeDegreesTest, ReducesToOneTurn) {
  const double kBelow360 = std::nextafter(360.0, 0.0);  // 359.99999999999994
  const struct {
    double x;
    double expected;
  } kCases[] = {
      {0.0, 0.0},
      {-0.0, 0.0},
      {360.0, 0.0},
      {720.0, 0.0},
      {-360.0, 0.0},
      {-720.0, 0.0},
      {540.0, 180.0},
      {-540.0, 180.0},
      {370.0, 10.0},
      {-30.0, 330.0},
      {-0.1, 359.9},
      {kBelow360, kBelow360},
      // Tiny negative angles: their sum with 360 is formed in extended
      // precision and then rounded to a double, so some give 360 itself.
      {-1e-20, 360.0},
      {-3e-14, kBelow360},
      {-(0x1p-45 + 0x1p-56), 360.0},
      // Only extended-precision quotients and products get these right.
      {1e20, 280.0},
      {-1e20, 80.0},
      // Truncated, not floored: flooring the quotient gives 32 here.
      {-0x1.cbb3fd2240b6bp+67, 24.0},
  };
  for (const auto& c : kCases) {
    const double r = NormalizeDegrees(c.x);
    EXPECT_EQ(r, c.expected) << "x = " << c.x;
    EXPECT_FALSE(std::signbit(r)) << "x = " << c.x;
  }
}

TEST(NormalizeDegreesTest, NanAndInfinityAreInvalidOperations) {
  const double kInfinity = std::numeric_limits<double>::infinity();
  for (double x : {std::numeric_limits<double>::quiet_NaN(),
                   -std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity}) {
    EXPECT_THROW(NormalizeDegrees(x), EInvalidOp) << x;
  }
}

}  // namespace
}  // namespace chart2auto
