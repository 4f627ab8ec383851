/*
 * Adjusts a chart record in place before it is converted. For the cleared chart type it zeroes the
 * leading doubles of each table in kClearedTables, whose offsets are worked out at compile time.
 * Where cusp 1 is the ascendant, it copies that cusp's bits into the ascendant's longitude.
 */
#include "convert/prepare_chart.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "records/chart_codes.h"

namespace chart2auto {
namespace {

constexpr auto kClearedOffsets = [] {
  std::array<size_t, std::size(chart_type::kClearedTables)> offsets{};
  for (size_t i = 0; i < offsets.size(); ++i) {
    offsets[i] = LayoutField(kChartLayout, chart_type::kClearedTables[i]).offset;
  }
  return offsets;
}();

}  // namespace

void PrepareChart(ChartRecord& chart) {
  if (chart.chartType() == chart_type::kValuesCleared) {
    for (size_t offset : kClearedOffsets) {
      // Each point is an 8-byte double, so this clears kClearedPoints doubles.
      std::fill_n(chart.bytes.begin() + offset, chart_type::kClearedPoints * 8, 0);
    }
  }
  if (house_system::Cusp1IsAscendant(chart.houseSystem())) {
    chart.SetDoubleBits(PointLongitudeOffset(chart_point::kAscendant),
                        chart.DoubleBits(CuspOffset(1)));
  }
}

}  // namespace chart2auto
