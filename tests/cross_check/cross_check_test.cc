// Every build of the converter, on every platform, writes the same AUTO.DAT
// byte for byte and ends a failed run the same way: for the bundled sample,
// for charts that lean on what a platform provides (the code pages, the
// precision of the angle reduction and of the coded values, the byte order of
// the records), and for charts that make the run fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cross_check/converter_builds.h"
#include "records/auto_record.h"
#include "records/real6.h"
#include "support/chart_builder.h"
#include "support/hex.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string failure;  // the report's class and message; empty without a report
  std::vector<uint8_t> autoDat;
};

// "Exception CLASS in module MODULE at ADDRESS.\nMESSAGE\r\n" as
// "CLASS: MESSAGE\r\n" when MODULE is the build's own; the address differs
// from build to build. Anything else stays as it is.
std::string ClassAndMessage(const std::string& report, const std::string& module) {
  const std::string head = "Exception ";
  const size_t classEnd = report.find(" in module " + module + " at ");
  const size_t lineEnd = report.find('\n');
  if (report.rfind(head, 0) != 0 || classEnd == std::string::npos || lineEnd < classEnd) {
    return report;
  }
  return report.substr(head.size(), classEnd - head.size()) + ": " + report.substr(lineEnd + 1);
}

class CrossCheckTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_GE(builds.size(), 2u) << "no other build to compare with"; }

  // Converts the chart file with every build, each in a directory of its
  // own, expects every outcome to equal the first build's, and returns that.
  Outcome ExpectTheSameFromEach(const fs::path& chartFile) {
    std::vector<Outcome> outcomes;
    for (const ConverterBuild& build : builds) {
      TempDir work;
      ProcessOptions options;
      options.args = {chartFile.string()};
      options.workDir = work.path();
      const ProcessResult run = build.run(options);
      EXPECT_EQ(run.err, "") << build.name;
      outcomes.push_back(
          {run.exitCode, ClassAndMessage(run.out, build.module), ReadFileBytes(work / "AUTO.DAT")});
    }
    for (size_t i = 1; i < builds.size(); ++i) {
      const std::string against = builds[i].name + " build against " + builds[0].name + " build";
      EXPECT_EQ(outcomes[i].exitCode, outcomes[0].exitCode) << against;
      EXPECT_EQ(outcomes[i].failure, outcomes[0].failure) << against;
      EXPECT_TRUE(SameBytes(outcomes[i].autoDat, outcomes[0].autoDat, kAutoSize)) << against;
    }
    return outcomes[0];
  }

  const std::vector<ConverterBuild> builds = BuildsToCrossCheck();
  TempDir dir;
};

TEST_F(CrossCheckTest, SampleGivesTheSameAutoDat) {
  const Outcome outcome = ExpectTheSameFromEach(kSample);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.autoDat.size(), kRunCharts * kAutoSize);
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
    chart.HouseSystem(house_system::kCusp4OppositeMidheaven)
        .Midheaven(kPoints18[k % std::size(kPoints18)]);
    for (int flag = 1; flag <= 5; ++flag) chart.Flag(flag, (k >> (flag - 1)) & 1);
    chart.AuxInteger(k * 7919 - 100000);
    charts.push_back(chart.Build());
  }
  return charts;
}

TEST_F(CrossCheckTest, PlatformSensitiveChartsGiveTheSameAutoDat) {
  WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), PlatformSensitiveCharts()));
  const Outcome outcome = ExpectTheSameFromEach(dir / "charts.dat");
  EXPECT_EQ(outcome.exitCode, 0);
  ASSERT_EQ(outcome.autoDat.size(), kRunCharts * kAutoSize);

  // Chart 6 holds point 18 at 1e20: its cusp 4 is 280 only in extended precision.
  Real6 cusp280;
  ToReal6(280.0, cusp280);
  const auto cusp4 = outcome.autoDat.begin() + 5 * kAutoSize + SlotOffset(auto_field::kCusps, 4);
  EXPECT_TRUE(std::equal(cusp280.begin(), cusp280.end(), cusp4));
}

TEST_F(CrossCheckTest, FailedRunsEndTheSameWay) {
  const struct {
    ChartRecord chart;  // chart 3, after two that convert
    std::string failure;
  } kCases[] = {
      {ChartBuilder().ChartType(40000).Build(), "ERangeError: Range check error.\r\n"},
      {ChartBuilder().Cusp(1, 1e300).Build(), "EOverflow: Floating point overflow.\r\n"},
      {ChartBuilder()
           .HouseSystem(house_system::kCusp4OppositeMidheaven)
           .Midheaven(std::nan(""))
           .Build(),
       "EInvalidOp: Invalid floating point operation.\r\n"},
  };
  const ChartRecord converts = ChartBuilder().Name("Converts").Cusp(1, 123.25).Build();
  for (const auto& c : kCases) {
    WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), {converts, converts, c.chart}));
    const Outcome outcome = ExpectTheSameFromEach(dir / "charts.dat");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.autoDat.size(), 2 * kAutoSize) << c.failure;
  }

  WriteSampleResized(dir / "cut.dat", 5 * kChartSize + kChartSize / 2);
  const Outcome outcome = ExpectTheSameFromEach(dir / "cut.dat");
  EXPECT_EQ(outcome.failure, "EInOutError: Read beyond end of file.\r\n");
  EXPECT_EQ(outcome.autoDat.size(), 4 * kAutoSize);
}

}  // namespace
}  // namespace chart2auto
