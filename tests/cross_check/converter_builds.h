// The builds of the converter that the cross-check sets side by side.

#ifndef CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_
#define CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_

#include <vector>

#include "support/converter_fixture.h"

namespace chart2auto {

// This machine's Linux build first; then the Windows build under Wine, when
// the tests were configured with one, and every build for another processor
// that they were configured with, each under its emulator.
std::vector<ConverterBuild> BuildsToCrossCheck();

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_
