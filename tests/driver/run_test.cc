// The Linux build as users run it: the cases that every build shares
// (run_cases.cc), and those that only the Linux build can show.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/converter_fixture.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

INSTANTIATE_TEST_SUITE_P(Linux, EndToEndTest, testing::Values(LinuxBuild()));

using RunTest = ConverterTest;

TEST_F(RunTest, StandardInputFromTheChartFileKeepsAutoDatFromBeingCreatedOverIt) {
  const Bytes sample = ReadFileBytes(kSample);
  SampleCutTo(sample.size(), "linked.dat");
  fs::create_symlink("linked.dat", dir / "AUTO.DAT");
  ProcessOptions redirected;
  redirected.input = ProcessOptions::Input::kFile;
  redirected.inputFile = (dir / "linked.dat").string();
  ExpectSilent(Convert({}, redirected), 2);
  EXPECT_EQ(AutoDat(), sample);
}

}  // namespace
}  // namespace chart2auto
