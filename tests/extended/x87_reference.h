// The hardware reference for the extended arithmetic: the x87's own long
// double, on x86-64 hosts only. Tests compare the software with it and
// generate the committed vectors from it.

#ifndef CHART2AUTO_TESTS_EXTENDED_X87_REFERENCE_H_
#define CHART2AUTO_TESTS_EXTENDED_X87_REFERENCE_H_

#if defined(__x86_64__)
#define CHART2AUTO_HAS_X87_REFERENCE 1

#include "extended/extended80_cases.h"

namespace chart2auto {

// The result of the case as the x87 computes it, with the control word
// 0x037F (64-bit significand, to nearest, faults masked), which this sets:
// a Windows process may start with another.
Value HardwareResult(const Case& c);

}  // namespace chart2auto

#endif
#endif  // CHART2AUTO_TESTS_EXTENDED_X87_REFERENCE_H_
