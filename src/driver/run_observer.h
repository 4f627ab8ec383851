// What a run tells a caller that watches it, such as the check of a chart
// file. The run tells where it stands before each step, so that when a
// failure ends it the last thing told names where it stopped, as
// ConversionPosition does within one chart.

#ifndef CHART2AUTO_DRIVER_RUN_OBSERVER_H_
#define CHART2AUTO_DRIVER_RUN_OBSERVER_H_

#include "convert/conversion_step.h"
#include "records/chart_record.h"

namespace chart2auto {

class RunObserver {
 public:
  // Record `record` of the chart file is read next: 0 the header record,
  // k chart k.
  virtual void ReadingRecord(int record) = 0;

  // Chart `chart` was read and prepared and is converted next; a failure
  // after this arose in its conversion or in writing its record. prepared
  // is valid during the call only. Returns where the conversion keeps its
  // position (ConvertChart), or nullptr.
  virtual ConversionPosition* ConvertingChart(int chart, const ChartRecord& prepared) = 0;

 protected:
  ~RunObserver() = default;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_RUN_OBSERVER_H_
