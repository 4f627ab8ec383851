// The scales that take a double's significand to units of the decimal
// digits sought, one for each binary exponent: the table that the fast
// search for a double's shortest digits multiplies by.

#ifndef CHART2AUTO_DUMP_NUMBERS_DOUBLE_SCALES_H_
#define CHART2AUTO_DUMP_NUMBERS_DOUBLE_SCALES_H_

#include <cstdint>

namespace chart2auto {

// A double is m * 2^e, e from kLowestDoubleExponent (subnormals) to
// kHighestDoubleExponent.
inline constexpr int kLowestDoubleExponent = -1074;
inline constexpr int kHighestDoubleExponent = 971;

// floor(2^e / 10^q * 2^124), q = FloorLog10Pow2(e): from 2^124 up to
// before 10 * 2^124.
struct DoubleScale {
  uint64_t high;
  uint64_t low;
};
extern const DoubleScale kDoubleScales[kHighestDoubleExponent - kLowestDoubleExponent + 1];

// The scales of these exponents and those between are exact.
inline constexpr int kFirstExactDoubleScale = -178;
inline constexpr int kLastExactDoubleScale = 3;

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_DOUBLE_SCALES_H_
