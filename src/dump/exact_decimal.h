// Binary fractions written out in decimal exactly: every number of the form
// mantissa * 2^exponent has a finite decimal expansion.

#ifndef CHART2AUTO_DUMP_EXACT_DECIMAL_H_
#define CHART2AUTO_DUMP_EXACT_DECIMAL_H_

#include <compare>
#include <cstdint>
#include <string>

#include "records/uint128.h"

namespace chart2auto {

// A positive number as 0.d1d2d3... * 10^point, with no leading or trailing
// zero digit; zero has no digits.
struct ExactDecimal {
  std::string digits;
  int point = 0;
};

// mantissa * 2^exponent, exactly.
ExactDecimal ExactDecimalOf(Uint128 mantissa, int exponent);

// number rounded to `count` significant digits, ties to even.
// REQUIRES: count >= 1.
ExactDecimal RoundedToDigits(const ExactDecimal& number, size_t count);

// Numerical order of two exact decimals.
std::strong_ordering Compare(const ExactDecimal& a, const ExactDecimal& b);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_EXACT_DECIMAL_H_
