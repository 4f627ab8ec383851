// Adjustments of a chart record, in place, before its conversion.

#ifndef CHART2AUTO_CONVERT_PREPARE_CHART_H_
#define CHART2AUTO_CONVERT_PREPARE_CHART_H_

#include "records/chart_record.h"

namespace chart2auto {

// For chartType 11, zeroes points 1..13 of pointValueB and pointValueC.
// Unless houseSystem is 4, 10 or 13, copies cusp 1 into point 17 of
// pointLongitude: the ascendant, bit for bit. Never fails.
void PrepareChart(ChartRecord& chart);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_PREPARE_CHART_H_
