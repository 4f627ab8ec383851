/*
 * Checks PrepareChart by running it on a copy of a filled chart record and comparing every byte
 * with a record built to match, so a change to any byte it should leave alone fails the test. Only
 * chart type kValuesCleared zeroes values B and C of points 1 to 13, and cusp 1 is copied into the
 * ascendant point unless the house system is 4, 10 or 13. NaN bits go in through DoubleBits, so
 * the tests hold to bits rather than to double equality.
 */
#include "convert/prepare_chart.h"

#include <gtest/gtest.h>

#include "support/chart_builder.h"
#include "support/hex.h"

namespace chart2auto {
namespace {

constexpr int32_t kValuesCleared = chart_type::kValuesCleared;
constexpr int32_t kCusp4OppositeMidheaven = house_system::kCusp4OppositeMidheaven;

constexpr uint64_t kSignallingNan = 0x7FF0000000000001;
constexpr uint64_t kQuietNan = 0xFFF8000000000123;

// A chart with a distinct value in every cusp and point, NaNs among them.
ChartBuilder FilledChart(int32_t chartType, int32_t houseSystem) {
  // Every value differs: cusp 3 is 30.5, and point 5 has longitude 105, value B 205 and value C
  // 305.
  ChartBuilder chart;
  chart.ChartType(chartType).HouseSystem(houseSystem);
  for (size_t n = 1; n <= 12; ++n) chart.Cusp(n, 10.0 * n + 0.5);
  for (size_t n = 1; n <= 30; ++n) {
    chart.PointLongitude(n, 100.0 + n).PointValueB(n, 200.0 + n).PointValueC(n, 300.0 + n);
  }
  // Two of the NaNs sit inside the cleared range (B of point 2, C of point 13) and one just past
  // it (B of point 14), so clearing must zero NaNs too and stop at point 13.
  return chart.DoubleBits(PointValueBOffset(2), kSignallingNan)
      .DoubleBits(PointValueCOffset(13), kQuietNan)
      .DoubleBits(PointValueBOffset(14), kSignallingNan);
}

// Takes the record by value, so the caller's record stays as it was for the comparison.
ChartRecord Prepared(ChartRecord chart) {
  PrepareChart(chart);
  return chart;
}

TEST(PrepareChartTest, ChartType11ZeroesPoints1To13OfValuesBAndC) {
  // A house system apart from the ascendant keeps point 17 out of the picture.
  ChartBuilder expected = FilledChart(kValuesCleared, kCusp4OppositeMidheaven);
  // Zero bits give +0.0, so a cleared value that came out as -0.0 would fail.
  for (size_t n = 1; n <= 13; ++n) expected.DoubleBits(PointValueBOffset(n), 0);
  for (size_t n = 1; n <= 13; ++n) expected.DoubleBits(PointValueCOffset(n), 0);
  EXPECT_TRUE(
      SameBytes(Prepared(FilledChart(kValuesCleared, kCusp4OppositeMidheaven).Build()).bytes,
                expected.Build().bytes));
}

TEST(PrepareChartTest, OtherChartTypesZeroNothing) {
  // The negated and ±65536 types differ from kValuesCleared only above the low 16 bits or in sign,
  // so the chart type must be compared as a whole 32-bit value.
  for (int32_t chartType :
       {0, 10, 12, -kValuesCleared, kValuesCleared + 65536, kValuesCleared - 65536}) {
    const ChartRecord chart = FilledChart(chartType, kCusp4OppositeMidheaven).Build();
    EXPECT_TRUE(SameBytes(Prepared(chart).bytes, chart.bytes)) << "chartType " << chartType;
  }
}

TEST(PrepareChartTest, Point17BecomesCusp1UnlessHouseSystemIs4Or10Or13) {
  // The systems apart are spelled out: this pins house_system::Cusp1IsAscendant.
  for (uint64_t cusp1 : {uint64_t{0x4060A80000000000}, kSignallingNan, kQuietNan}) {
    // -4 and 4 + 65536 fail the same way unless the house system is compared in full.
    for (int32_t houseSystem : {0, 1, 12, 14, -1, -4, 4 + 65536, 4, 10, 13}) {
      const ChartRecord chart =
          FilledChart(0, houseSystem).DoubleBits(CuspOffset(1), cusp1).Build();
      const bool copies = houseSystem != 4 && houseSystem != 10 && houseSystem != 13;
      ChartBuilder expected = FilledChart(0, houseSystem).DoubleBits(CuspOffset(1), cusp1);
      if (copies) expected.DoubleBits(PointLongitudeOffset(chart_point::kAscendant), cusp1);
      EXPECT_TRUE(SameBytes(Prepared(chart).bytes, expected.Build().bytes))
          << "houseSystem " << houseSystem << ", cusp 1 " << std::hex << cusp1;
    }
  }
}

}  // namespace
}  // namespace chart2auto
