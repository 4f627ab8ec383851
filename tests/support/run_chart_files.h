// Chart files for the cases of a run: a header record and the charts of one
// run, all of which convert, with one chart changed to show one fault.

#ifndef CHART2AUTO_TESTS_SUPPORT_RUN_CHART_FILES_H_
#define CHART2AUTO_TESTS_SUPPORT_RUN_CHART_FILES_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/chart_builder.h"
#include "support/sample_files.h"

namespace chart2auto {

// Chart k is named "Chart k" and has a Julian day of its own; chart
// changedChart (none for 0) is changed by change. The file is cut to `size`
// bytes, or padded with bytes of 0xA5, when a size is given.
inline std::vector<uint8_t> ChartFileWith(size_t changedChart,
                                          const std::function<void(ChartBuilder&)>& change,
                                          std::optional<size_t> size = std::nullopt) {
  std::vector<ChartRecord> charts;
  for (size_t k = 1; k <= kRunCharts; ++k) {
    ChartBuilder chart;
    chart.Name("Chart " + std::to_string(k)).JulianDay(2451545.0 + static_cast<double>(k));
    if (k == changedChart) change(chart);
    charts.push_back(chart.Build());
  }
  std::vector<uint8_t> file = ChartFile(ChartBuilder().Build(), charts);
  if (size) file.resize(*size, 0xA5);
  return file;
}

inline void Unchanged(ChartBuilder&) {}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_RUN_CHART_FILES_H_
