// The x87 control word: the precision and rounding of every long double
// result, and which floating-point faults trap.

#ifndef CHART2AUTO_PLATFORM_X87_CONTROL_H_
#define CHART2AUTO_PLATFORM_X87_CONTROL_H_

#include <cstdint>

namespace chart2auto {

// 64-bit significand, round to nearest, every fault masked: the converter
// checks for invalid operations and overflows itself.
inline constexpr uint16_t kExtendedPrecisionMasked = 0x037F;

// 53-bit significand, the rest as above: what a 64-bit Windows process may
// start with.
inline constexpr uint16_t kDoublePrecisionMasked = 0x027F;

inline void SetX87ControlWord(uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word));
}

inline uint16_t X87ControlWord() {
  uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_X87_CONTROL_H_
