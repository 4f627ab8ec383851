// The shortest decimal digits of a six-byte real, found in one step with
// integer arithmetic, allocating nothing: mostly from one product with a
// table of scales, exact arithmetic deciding the rare close calls.

#ifndef CHART2AUTO_DUMP_NUMBERS_REAL6_DIGITS_H_
#define CHART2AUTO_DUMP_NUMBERS_REAL6_DIGITS_H_

#include <cstdint>

#include "dump/numbers/decimal_interval.h"

namespace chart2auto {

// Of the decimals that, read as a double or as an extended value (to
// nearest, ties to even) and encoded by ToReal6, give back the six-byte
// real of magnitude k * 2^p: one with the fewest significant digits, and of those the
// nearest to k * 2^p, on a tie the one whose last digit is even.
// REQUIRES: 2^39 <= k < 2^40 and -167 <= p <= 87 (exponent bytes 1..255).
ShortDecimal ShortestReal6Digits(uint64_t k, int p);

// Its fast search alone, from one product with a table of scales: false,
// about 1 random real in 56, where its approximations are too close to
// call and ExactReal6Digits must decide.
bool FastReal6Digits(uint64_t k, int p, ShortDecimal& decimal);

// The same decimal, found with exact arithmetic throughout, three wide
// products or divisions: what ShortestReal6Digits falls back on where its
// approximations are too close to call, and what tests hold it to.
ShortDecimal ExactReal6Digits(uint64_t k, int p);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_REAL6_DIGITS_H_
