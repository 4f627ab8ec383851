// Decimals written out and read back exactly, the slow and plain way, with
// natural numbers of any size: the yardstick for the fast decimals of
// six-byte reals. Nothing here is shared with the code it checks.

#ifndef CHART2AUTO_TESTS_DUMP_SLOW_DECIMALS_H_
#define CHART2AUTO_TESTS_DUMP_SLOW_DECIMALS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/extended80.h"
#include "records/uint128.h"

namespace chart2auto {

// (-1)^negative * digits * 10^exponent; digits has no leading or trailing
// zero, and is empty for zero.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool operator==(const DecimalNumber&) const = default;
};

// "[-]ddd[.ddd][e±dd]", as autodump and printf write decimals.
DecimalNumber ParseDecimal(std::string_view text);

// "[-]DIGITSeEXPONENT", for messages.
std::string ToText(const DecimalNumber& number);

// (-1)^negative * k * 2^p, exactly.
DecimalNumber ExactDecimalOf(bool negative, Uint128 k, int p);

// The two decimals of `count` significant digits next to number, the lower
// and the upper in magnitude (the same when number has no more digits), and
// where the digits cut off lie against half a unit of the last kept digit.
struct Neighbours {
  DecimalNumber below;
  DecimalNumber above;
  int restAgainstHalf = -1;  // -1, 0 or 1; -1 too when nothing is cut off
  bool belowEndsEven = false;
};
Neighbours NeighboursOf(const DecimalNumber& number, size_t count);

// number read as an extended value: to nearest, ties to an even
// significand. REQUIRES: the magnitude is zero or within the normal range.
Extended80 ReadExtended(const DecimalNumber& number);

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_DUMP_SLOW_DECIMALS_H_
