// The builds of the converter that a cross-check sets side by side: this
// machine's own, and the others that the tests were configured with, each
// started as its users would start it.

#ifndef CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_
#define CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_

#include <functional>
#include <string>
#include <vector>

#include "support/process.h"

namespace chart2auto {

struct ConverterBuild {
  std::string name;
  std::function<ProcessResult(const ProcessOptions&)> run;
};

// This machine's build first; then the Windows build under Wine, when there
// is one, and every build for another processor, under its emulator.
std::vector<ConverterBuild> ConverterBuilds();

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_CROSS_CHECK_CONVERTER_BUILDS_H_
