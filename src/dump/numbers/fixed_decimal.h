// The shortest decimal of a double in fixed-point notation, found in one
// step with exact integer arithmetic, for the values records hold most:
// zeros and whole numbers, angles, days and the like, neither tiny nor huge.
// It gives the decimal of the general search (decimal.h), several times
// faster.

#ifndef CHART2AUTO_DUMP_NUMBERS_FIXED_DECIMAL_H_
#define CHART2AUTO_DUMP_NUMBERS_FIXED_DECIMAL_H_

#include <cstddef>
#include <cstdint>

namespace chart2auto {

// Room that WriteFixedDecimal may use, though its decimals are shorter.
inline constexpr size_t kFixedDecimalRoom = 48;

// For a double (given by its bits) of magnitude below 1e15 that is a whole
// number, or that is at least 1e-5 and not a power of two: writes the
// decimal with the fewest significant digits that reads back as it (the
// nearest such, ties to an even last digit), in fixed-point notation
// ("-0", "360", "-0.0123", "2451234.5"), from at on, and returns the end.
// For any other value returns nullptr and writes nothing.
// REQUIRES: kFixedDecimalRoom bytes from at on.
char* WriteFixedDecimal(uint64_t bits, char* at);

// The binades of WriteFixedDecimal's range, by biased exponent: those from
// 2^-16 up to before 2^49 lie wholly within 1e-5 to 1e15, and the one on
// either side in part.
inline constexpr uint32_t kFirstInnerBinade = 1023 - 16;
inline constexpr uint32_t kInnerBinades = 16 + 49;

// Whether WriteFixedDecimal may take the double, told by its exponent
// alone: zero, or a binade that meets its range. Inline, for its callers to
// ask first: nearly all random doubles lie far outside.
inline bool MayBeFixedDecimal(uint64_t bits) {
  const auto biased = static_cast<uint32_t>(bits >> 52 & 0x7FF);
  return biased == 0 || biased - (kFirstInnerBinade - 1) <= kInnerBinades + 1;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_NUMBERS_FIXED_DECIMAL_H_
