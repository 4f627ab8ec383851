// Adjustments of a chart record, in place, before its conversion.

#ifndef CHART2AUTO_CONVERT_PREPARE_CHART_H_
#define CHART2AUTO_CONVERT_PREPARE_CHART_H_

#include "records/chart_record.h"

namespace chart2auto {

// For chartType kValuesCleared, zeroes the first kClearedPoints points of
// pointValueB and pointValueC. Where cusp 1 is the ascendant (every
// houseSystem but 4, 10 and 13: Cusp1IsAscendant), copies it into the
// ascendant point of pointLongitude, bit for bit. Never fails.
void PrepareChart(ChartRecord& chart);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_PREPARE_CHART_H_
