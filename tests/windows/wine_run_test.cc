// chart2auto.exe under Wine, as users run it: the cases that every build
// shares (driver/run_cases.cc).

#include <gtest/gtest.h>

#include "support/converter_fixture.h"
#include "windows/wine_process.h"

namespace chart2auto {
namespace {

INSTANTIATE_TEST_SUITE_P(Windows, EndToEndTest, testing::Values(WindowsBuild()));

}  // namespace
}  // namespace chart2auto
