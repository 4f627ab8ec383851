#include "driver/run_conversion.h"

#include "convert/convert_chart.h"
#include "convert/prepare_chart.h"
#include "driver/io_error.h"
#include "driver/run_facts.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

// The console converter's run, which nobody watches.
class Unwatched final : public RunObserver {
 public:
  void ReadingRecord(int) override {}
  ConversionPosition* ConvertingChart(int, const ChartRecord&) override { return nullptr; }
};

}  // namespace

int RunConversion(RecordSource& charts, RecordSink& autoDat, RunObserver& observer) {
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

  static_assert(kHeaderRecords == 1, "one read drops the header record");
  observer.ReadingRecord(0);
  charts.Read(chart.bytes, pendingIoError);  // the header record, dropped
  CheckIoError(pendingIoError);
  for (int k = 1; k <= kChartsPerRun; ++k) {
    observer.ReadingRecord(k);
    charts.Read(chart.bytes, pendingIoError);
    CheckIoError(pendingIoError);
    PrepareChart(chart);
    ConvertChart(chart, target, observer.ConvertingChart(k, chart));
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

int RunConversion(RecordSource& charts, RecordSink& autoDat) {
  Unwatched unwatched;
  return RunConversion(charts, autoDat, unwatched);
}

}  // namespace chart2auto
