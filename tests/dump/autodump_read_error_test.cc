// The read error cases (read_error_cases.cc) for the Linux build.

#include <gtest/gtest.h>

#include "dump/read_error_fixture.h"

namespace chart2auto {
namespace {

AutodumpWithFaults LinuxAutodump() {
  return {"Linux",
          [](const ProcessOptions& options) {
            return RunBuiltProgram(AUTODUMP_BINARY_WITH_FAULTS, options);
          },
          BuiltProgramCommand(AUTODUMP_BINARY_WITH_FAULTS), "Input/output error"};
}

INSTANTIATE_TEST_SUITE_P(Linux, AutodumpReadErrorTest, testing::Values(LinuxAutodump()));

}  // namespace
}  // namespace chart2auto
