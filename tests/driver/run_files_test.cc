// How far a run from a chart file on disk got with AUTO.DAT, as the words at
// the end of a run in a console of its own tell it.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/failure.h"
#include "driver/run_conversion.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

// Runs in dir, the current directory for the run's AUTO.DAT.
int RunIn(const TempDir& dir, const char* chartFileName, AutoFileProgress& progress) {
  const fs::path saved = fs::current_path();
  fs::current_path(dir.path());
  int exitCode = -1;
  try {
    exitCode = RunConversion(chartFileName, progress);
  } catch (const Exception&) {
    exitCode = kExitFailureReported;
  }
  fs::current_path(saved);
  return exitCode;
}

TEST(RunFilesTest, ProgressTellsWhatBecameOfAutoDat) {
  const struct {
    const char* what;
    size_t chartBytes;  // of the sample; 0: no chart file
    int exitCode;
    AutoFileProgress expected;
  } kCases[] = {
      {"whole sample", kChartSize * (1 + kRunCharts), kExitSuccess, {true, 31}},
      {"five charts and a piece", kChartSize * 6 + 100, kExitFailureReported, {true, 5}},
      {"header only", kChartSize, kExitFailureReported, {true, 0}},
      {"no chart file", 0, kExitChartFileNotOpened, {false, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    if (c.chartBytes > 0) WriteSampleResized(dir / "charts.dat", c.chartBytes);
    AutoFileProgress progress;
    EXPECT_EQ(RunIn(dir, "charts.dat", progress), c.exitCode);
    EXPECT_EQ(progress.created, c.expected.created);
    EXPECT_EQ(progress.recordsWritten, c.expected.recordsWritten);
    EXPECT_EQ(fs::exists(dir / "AUTO.DAT"), c.expected.created);
  }
}

TEST(RunFilesTest, AutoDatThatCannotBeCreatedIsNotCounted) {
  const TempDir dir;
  WriteSampleResized(dir / "charts.dat", kChartSize * (1 + kRunCharts));
  fs::create_directory(dir / "AUTO.DAT");
  AutoFileProgress progress;
  EXPECT_EQ(RunIn(dir, "charts.dat", progress), kExitAutoFileNotCreated);
  EXPECT_FALSE(progress.created);
  EXPECT_EQ(progress.recordsWritten, 0);
}

}  // namespace
}  // namespace chart2auto
