#include "driver/run_conversion.h"

#include "convert/convert_chart.h"
#include "convert/prepare_chart.h"
#include "driver/io_error.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {

int RunConversion(RecordSource& charts, RecordSink& autoDat) {
  int32_t pendingIoError = 0;
  ChartRecord chart;
  AutoRecord target;  // zero bytes, never cleared: unwritten text bytes carry over

  charts.Open(pendingIoError);
  if (TakeIoError(pendingIoError) != 0) return kExitChartFileNotOpened;
  autoDat.Create(pendingIoError);
  if (TakeIoError(pendingIoError) != 0) {
    charts.Close(pendingIoError);
    CheckIoError(pendingIoError);
    return kExitAutoFileNotCreated;
  }

  charts.Read(chart.bytes, pendingIoError);  // the header record, dropped
  CheckIoError(pendingIoError);
  for (int pass = kChartsPerRun; pass > 0; --pass) {
    charts.Read(chart.bytes, pendingIoError);
    CheckIoError(pendingIoError);
    PrepareChart(chart);
    ConvertChart(chart, target);
    autoDat.Write(target.bytes, pendingIoError);
    CheckIoError(pendingIoError);
  }

  // A network file system tells of lost write-back only at the close: for
  // AUTO.DAT that is a failed write. The chart file's close is of no concern.
  autoDat.Close(pendingIoError);
  CheckIoError(pendingIoError);
  charts.Close(pendingIoError);
  TakeIoError(pendingIoError);
  return kExitSuccess;
}

}  // namespace chart2auto
