// The shortest decimal digits of a double, found as the six-byte reals' are
// (real6_digits.h): mostly from one product with a table of scales, exact
// integer arithmetic deciding the rare close calls. The same digits as
// std::to_chars gives, on every build, the browser's too.

#ifndef CHART2AUTO_DUMP_NUMBERS_DOUBLE_DIGITS_H_
#define CHART2AUTO_DUMP_NUMBERS_DOUBLE_DIGITS_H_

#include <cstdint>

#include "dump/numbers/decimal_interval.h"

namespace chart2auto {

// Of the decimals that read back (to nearest, ties to even) as the double
// of magnitude |bits|: one with the fewest significant digits, and of those
// the nearest to it, on a tie the one whose last digit is even, as
// std::to_chars gives it. The sign bit is ignored.
// REQUIRES: bits is a finite double other than zero.
ShortDecimal ShortestDoubleDigits(uint64_t bits);

// The same decimal, found with exact arithmetic throughout: what
// ShortestDoubleDigits falls back on where its approximations are too close
// to call, and what tests hold it to.
ShortDecimal ExactDoubleDigits(uint64_t bits);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_DOUBLE_DIGITS_H_
