#include "convert/prepare_chart.h"

#include <algorithm>

namespace chart2auto {
namespace {

constexpr size_t kClearedPoints = 13;

}  // namespace

void PrepareChart(ChartRecord& chart) {
  if (chart.chartType() == 11) {
    auto clear = [&](size_t offset) {
      std::fill_n(chart.bytes.begin() + offset, kClearedPoints * 8, 0);
    };
    clear(PointValueBOffset(1));
    clear(PointValueCOffset(1));
  }
  const int32_t houseSystem = chart.houseSystem();
  if (houseSystem != 4 && houseSystem != 10 && houseSystem != 13) {
    chart.SetDoubleBits(PointLongitudeOffset(17), chart.DoubleBits(CuspOffset(1)));
  }
}

}  // namespace chart2auto
