#include "dump/double_digits.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace chart2auto {

// The fewest digits that read back, found by halving (17 always do), with
// the C library's printf and strtod.
ShortDecimal ShortestDoubleDigits(uint64_t bits) {
  const double value = std::abs(std::bit_cast<double>(bits));
  char text[40];
  const auto readsBack = [&](int digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return std::strtod(text, nullptr) == value;
  };
  int fewest = 1;
  for (int most = 17; fewest < most;) {
    const int digits = (fewest + most) / 2;
    if (readsBack(digits)) {
      most = digits;
    } else {
      fewest = digits + 1;
    }
  }
  readsBack(fewest);
  // "d.ddde±XX": the digits without the point, then the exponent.
  ShortDecimal decimal{0, 0};
  int count = 0;
  const char* at = text;
  for (; *at != 'e'; ++at) {
    if (*at == '.') continue;
    decimal.digits = 10 * decimal.digits + static_cast<uint64_t>(*at - '0');
    ++count;
  }
  decimal.exponent = std::atoi(at + 1) - (count - 1);
  for (; decimal.digits % 10 == 0; decimal.digits /= 10) ++decimal.exponent;
  return decimal;
}

}  // namespace chart2auto
