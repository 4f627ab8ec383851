// The builds of the converter and of autodump that the cross-check sets side
// by side.

#ifndef CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_
#define CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_

#include <string>
#include <vector>

#include "support/converter_fixture.h"

namespace chart2auto {

// This machine's Linux build first; then the Windows build under Wine, when
// the tests were configured with one, and every build for another processor
// that they were configured with, each under its emulator.
std::vector<ConverterBuild> BuildsToCrossCheck();

// autodump of the same builds, in the same order, each run as its converter.
struct AutodumpBuild {
  std::string name;
  ConverterRunner run;  // runs autodump with the options' args
};
std::vector<AutodumpBuild> AutodumpBuildsToCrossCheck();

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_
