// Every build of the converter, on every platform, writes the same AUTO.DAT
// byte for byte and ends a failed run the same way: for the bundled sample,
// for charts that lean on what a platform provides (the code pages, the
// precision of the angle reduction and of the coded values, the byte order of
// the records), and for charts that make the run fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cross_check/cross_check_fixture.h"
#include "records/auto_record.h"
#include "records/real6.h"
#include "support/chart_builder.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

TEST_F(CrossCheckTest, SampleGivesTheSameAutoDat) {
  const Outcome outcome = ExpectTheSameFromEach(kSample);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.autoDat.size(), kRunCharts * kAutoSize);
}

// Charts 1 to 3 carry every byte from 1 to 255 in their name, place and note;
// charts 4 to 31 take the opposite of point 18 as cusp 4 (house system 4) and
// go through the flag combinations of the coded values.
std::vector<ChartRecord> PlatformSensitiveCharts() {
  std::vector<ChartRecord> charts = ChartsCarrying(EveryByte());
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
