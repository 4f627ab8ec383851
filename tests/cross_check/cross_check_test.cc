// The Linux and the Windows build of the same sources write the same
// AUTO.DAT, byte for byte: for the bundled sample, and for charts that lean
// on what the platforms provide (the code pages, and extended precision in
// the angle reduction and the coded values).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "records/auto_record.h"
#include "records/real6.h"
#include "support/chart_builder.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "windows/wine_process.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

constexpr size_t kAutoSize = 484;

struct BothBuilds {
  std::vector<uint8_t> linuxBuild;
  std::vector<uint8_t> windowsBuild;
};

// Converts the chart file with each build in a directory of its own.
BothBuilds ConvertWithBoth(const fs::path& chartFile) {
  BothBuilds result;
  for (bool windows : {false, true}) {
    TempDir dir;
    ProcessOptions options;
    options.args = {chartFile.string()};
    options.workDir = dir.path();
    const ProcessResult run = windows ? RunUnderWine(options) : RunConverter(options);
    EXPECT_EQ(run.exitCode, 0) << (windows ? "Windows" : "Linux") << " build: " << run.out;
    (windows ? result.windowsBuild : result.linuxBuild) = ReadFileBytes(dir / "AUTO.DAT");
  }
  return result;
}

// Where the two images differ first, for the failure message.
std::string FirstDifference(const BothBuilds& both) {
  const size_t size = std::min(both.linuxBuild.size(), both.windowsBuild.size());
  for (size_t i = 0; i < size; ++i) {
    if (both.linuxBuild[i] != both.windowsBuild[i]) {
      return "record " + std::to_string(i / kAutoSize) + ", byte " + std::to_string(i % kAutoSize) +
             ": Linux " + std::to_string(both.linuxBuild[i]) + ", Windows " +
             std::to_string(both.windowsBuild[i]);
    }
  }
  return "sizes " + std::to_string(both.linuxBuild.size()) + " and " +
         std::to_string(both.windowsBuild.size());
}

TEST(WineCrossCheckTest, SampleGivesTheSameAutoDat) {
  const BothBuilds both =
      ConvertWithBoth(fs::path(CHART2AUTO_SOURCE_DIR) / "examples/sample-charts.dat");
  EXPECT_EQ(both.linuxBuild.size(), 31 * kAutoSize);
  EXPECT_TRUE(both.linuxBuild == both.windowsBuild) << FirstDifference(both);
}

// Charts 1 to 3 carry every byte from 1 to 255 in their name, place and note
// (place and note framed by letters, so that trimming keeps the low bytes);
// charts 4 to 31 take the opposite of point 18 as cusp 4 (house system 4) and
// go through the flag combinations of the coded values.
std::vector<ChartRecord> PlatformSensitiveCharts() {
  std::string bytes;
  for (int byte = 1; byte <= 255; ++byte) bytes.push_back(static_cast<char>(byte));
  bytes.resize(3 * (20 + 18 + 78), 'x');
  std::vector<ChartRecord> charts;
  for (size_t at = 0; at < bytes.size(); at += 20 + 18 + 78) {
    charts.push_back(ChartBuilder()
                         .Name(bytes.substr(at, 20))
                         .PlaceText("P" + bytes.substr(at + 20, 18) + "P")
                         .NoteText("N" + bytes.substr(at + 38, 78) + "N")
                         .Build());
  }
  const double kPoints18[] = {1e20,  -1e20,        -180 - 0x1p-45 - 0x1p-56,
                              179.9, -3e-14 - 180, 1e15 + 0.5};
  for (int k = 4; k <= 31; ++k) {
    ChartBuilder chart;
    chart.HouseSystem(4).PointLongitude(18, kPoints18[k % std::size(kPoints18)]);
    for (int flag = 1; flag <= 5; ++flag) chart.Flag(flag, (k >> (flag - 1)) & 1);
    chart.AuxInteger(k * 7919 - 100000);
    charts.push_back(chart.Build());
  }
  return charts;
}

TEST(WineCrossCheckTest, PlatformSensitiveChartsGiveTheSameAutoDat) {
  TempDir dir;
  WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), PlatformSensitiveCharts()));
  const BothBuilds both = ConvertWithBoth(dir / "charts.dat");
  ASSERT_EQ(both.linuxBuild.size(), 31 * kAutoSize);
  EXPECT_TRUE(both.linuxBuild == both.windowsBuild) << FirstDifference(both);

  // Chart 6 holds point 18 at 1e20: its cusp 4 is 280 only in extended precision.
  AutoRecord chart6;
  std::copy_n(both.windowsBuild.begin() + 5 * kAutoSize, kAutoSize, chart6.bytes.begin());
  EXPECT_EQ(FromReal6(chart6.Real(SlotOffset(auto_field::kCusps, 4))), 280.0L);
}

}  // namespace
}  // namespace chart2auto
