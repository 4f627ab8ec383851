// The console converter's run: RunConversion over the chart file and
// AUTO.DAT on disk.

#include "driver/file_records.h"
#include "driver/run_conversion.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {

int RunConversion(const char* chartFileName) {
  FileRecordSource charts(chartFileName, kChartRecordSize);
  FileRecordSink autoDat(kAutoFileName, kAutoRecordSize);
  return RunConversion(charts, autoDat);
}

}  // namespace chart2auto
