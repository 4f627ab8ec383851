// What the converter would make of a chart file, found by running its
// conversion in memory: every chart through PrepareChart and ConvertChart
// into one long-lived AutoRecord, exactly as a run does, writing nothing.

#ifndef CHART2AUTO_DUMP_CHECK_CHARTS_H_
#define CHART2AUTO_DUMP_CHECK_CHARTS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "convert/convert_chart.h"
#include "driver/run_conversion.h"
#include "dump/record_reader.h"
#include "records/chart_record.h"
#include "records/counted_text.h"

namespace chart2auto {

// The first chart that stops a run, and how.
struct RunStop {
  size_t chart = 0;             // 1..31; 0 when the header record is not whole
  bool reading = false;         // the record is missing or only partly there
  ConversionPosition position;  // where the conversion stood, unless reading
  ChartRecord prepared;         // the chart as the conversion read it
  std::string className;        // the failure class the converter reports
  std::string message;          // its message, as the report prints it
};

struct ChartFileCheck {
  size_t wholeRecords = 0;   // of those a run reads
  size_t remainderSize = 0;  // bytes of a partial record where the file ends early
  std::optional<RunStop> stop;
  std::string readError;  // the system's reason when a read failed
};

// The records a run reads: the header record and the charts.
inline constexpr size_t kRecordsPerRun = 1 + kChartsPerRun;

// Reads the records of a run from the reader, and nothing more. REQUIRES:
// reader reads chart records and is limited to kRecordsPerRun of them.
ChartFileCheck CheckChartFile(RecordReader& reader);

// The records that AUTO.DAT would hold when the run ends: those of the
// charts before the one that stops it, or all of them.
size_t AutoDatRecords(const ChartFileCheck& check);

// The findings for people: warnings about the file's length, then either
// that all 31 charts convert, or which chart stops the run, in which step
// and field, with the value read and the failure the converter reports.
std::string DescribeCheck(const ChartFileCheck& check, std::string_view fileName);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_CHECK_CHARTS_H_
