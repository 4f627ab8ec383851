#include "driver/run_conversion.h"

#include "convert/convert_chart.h"
#include "convert/prepare_chart.h"
#include "driver/record_file.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {

int RunConversion(const char* chartFileName) {
  int32_t pendingIoError = 0;
  RecordFile chartFile;
  RecordFile autoFile;
  ChartRecord chart;
  AutoRecord target;  // zero bytes, never cleared: unwritten text bytes carry over

  OpenRecordFile(chartFile, chartFileName, kChartRecordSize, pendingIoError);
  if (TakeIoError(pendingIoError) != 0) return kExitChartFileNotOpened;
  CreateRecordFile(autoFile, kAutoFileName, kAutoRecordSize, pendingIoError);
  if (TakeIoError(pendingIoError) != 0) {
    CloseRecordFile(chartFile, pendingIoError);
    CheckIoError(pendingIoError);
    return kExitAutoFileNotCreated;
  }

  ReadRecord(chartFile, chart.bytes, pendingIoError);  // the header record, dropped
  CheckIoError(pendingIoError);
  for (int pass = kChartsPerRun; pass > 0; --pass) {
    ReadRecord(chartFile, chart.bytes, pendingIoError);
    CheckIoError(pendingIoError);
    PrepareChart(chart);
    ConvertChart(chart, target);
    WriteRecord(autoFile, target.bytes, pendingIoError);
    CheckIoError(pendingIoError);
  }

  // A network file system tells of lost write-back only at the close: for
  // AUTO.DAT that is a failed write. The chart file's close is of no concern.
  CloseRecordFile(autoFile, pendingIoError);
  CheckIoError(pendingIoError);
  CloseRecordFile(chartFile, pendingIoError);
  TakeIoError(pendingIoError);
  return kExitSuccess;
}

}  // namespace chart2auto
