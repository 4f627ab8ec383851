// The shortest decimals that stand for the numbers of both records exactly.
//
// Decimals use fixed-point notation for magnitudes from 1e-5 up to 1e15 and
// scientific notation ("1.5e+20") outside; both are valid JSON numbers.

#ifndef CHART2AUTO_DUMP_NUMBERS_DECIMAL_H_
#define CHART2AUTO_DUMP_NUMBERS_DECIMAL_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "records/real6.h"

namespace chart2auto {

// The decimal with the fewest significant digits that, read as a double or
// as an extended value (to nearest, ties to even) and encoded by ToReal6,
// gives back the same six bytes; of several such, the nearest to the value, on a tie the
// one whose last digit is even. A zero exponent byte reads as 0 whatever
// the other five bytes hold; when any of them is set (written by some other
// program), no decimal gives the bytes back, and they follow the 0:
// "0 (bytes 00 12 34 56 78 9A)".
std::string Real6Decimal(std::span<const uint8_t, kReal6Size> bytes);

// Room that WriteReal6Decimal may use, though its texts are shorter.
inline constexpr size_t kReal6DecimalRoom = 48;

// Real6Decimal written from at on; returns its end. Allocates nothing: the
// dumps show millions of reals. REQUIRES: kReal6DecimalRoom bytes from at on.
char* WriteReal6Decimal(std::span<const uint8_t, kReal6Size> bytes, char* at);

// Whether Real6Decimal gives a plain number: not so for such a zero.
bool IsPlainReal6(std::span<const uint8_t, kReal6Size> bytes);

// The shortest decimal that reads back as the same double, negative zero as
// "-0". A value that is no number is told by its bits: "Infinity",
// "-Infinity", "NaN 0x7FF8000000000000" for a quiet NaN and
// "sNaN 0x7FF0000000000001" for a signalling one.
std::string DoubleDecimal(uint64_t bits);

// Room for any decimal that WriteDoubleDecimal writes.
inline constexpr size_t kDoubleDecimalRoom = 48;

// DoubleDecimal written from at on; returns its end. Allocates nothing: the
// dumps show millions of doubles. REQUIRES: kDoubleDecimalRoom bytes from at on.
char* WriteDoubleDecimal(uint64_t bits, char* at);

bool IsFiniteDouble(uint64_t bits);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_DECIMAL_H_
