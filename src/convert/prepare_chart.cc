#include "convert/prepare_chart.h"

#include <algorithm>

#include "records/chart_codes.h"

namespace chart2auto {

void PrepareChart(ChartRecord& chart) {
  if (chart.chartType() == chart_type::kValuesCleared) {
    auto clear = [&](size_t offset) {
      std::fill_n(chart.bytes.begin() + offset, chart_type::kClearedPoints * 8, 0);
    };
    clear(PointValueBOffset(1));
    clear(PointValueCOffset(1));
  }
  if (house_system::Cusp1IsAscendant(chart.houseSystem())) {
    chart.SetDoubleBits(PointLongitudeOffset(chart_point::kAscendant),
                        chart.DoubleBits(CuspOffset(1)));
  }
}

}  // namespace chart2auto
