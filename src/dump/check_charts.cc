/*
 * Finds what a run would do with a chart file by doing its reading, preparing and converting in
 * memory. CheckChartFile drives it: RunInMemory reads through a CountingReader until the first
 * missing record or thrown conversion failure and keeps it as a RunStop, then the reader is
 * drained so every whole record is counted. AutoDatRecords derives from the stop how much of
 * AUTO.DAT a run would leave. DescribeCheck turns the same ChartFileCheck into text through
 * Warnings, StopHeadline and StopDetails.
 */
#include "dump/check_charts.h"

#include <algorithm>

#include "base/failure.h"
#include "convert/prepare_chart.h"
#include "driver/record_file.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "dump/field_values.h"
#include "dump/record_fields.h"
#include "records/auto_record.h"

namespace chart2auto {
namespace {

RunStop Stop(size_t chart, const Exception& failure) {
  RunStop stop;
  stop.chart = chart;
  stop.className = failure.ClassName();
  // The same ending the report adds, so the message reads as the converter prints it.
  stop.message = std::string(failure.Message()) + MessageEnding(failure.Message());
  return stop;
}

RunStop ReadingStop(size_t chart) {
  // A missing or partial record is what a run's CheckIoError throws after a short read:
  // EInOutError with code 100.
  RunStop stop = Stop(chart, EInOutError(kShortReadError));
  stop.reading = true;
  return stop;
}

// Records from a reader, counted.
struct CountingReader {
  RecordReader& reader;
  size_t count = 0;

  ByteSpan Next() {
    const ByteSpan record = reader.Next();
    // Only non-empty records are counted, so count ends as the number of whole records read.
    if (!record.empty()) ++count;
    return record;
  }
};

// Converts each chart as it is read; the header record is read and dropped.
std::optional<RunStop> RunInMemory(CountingReader& reader) {
  // The header record is dropped as in a run; if it is not whole the stop is chart 0.
  if (reader.Next().empty()) return ReadingStop(0);
  AutoRecord target;  // never cleared, as in a run
  ChartRecord chart;
  ConversionPosition position;
  for (size_t k = 1; k <= static_cast<size_t>(kChartsPerRun); ++k) {
    const ByteSpan record = reader.Next();
    // k is both the chart number and the record index, so the stop names chart k.
    if (record.empty()) return ReadingStop(k);
    std::copy(record.begin(), record.end(), chart.bytes.begin());
    PrepareChart(chart);
    try {
      // ConvertChart updates position as it works, so after a throw it names the step and the
      // fields where it stood.
      ConvertChart(chart, target, &position);
    } catch (const Exception& failure) {
      RunStop stop = Stop(k, failure);
      stop.position = position;
      // A copy of the prepared chart is kept so that ValueLine can show the value as the
      // conversion read it.
      stop.prepared = chart;
      return stop;
    }
  }
  return std::nullopt;
}

std::string FieldLine(const ConversionPosition& position) {
  std::string line = FieldNameAt(AutoFields(), position.autoOffset);
  if (position.chartOffset == kNoChartField) return line;
  // For example "<auto field>, from the chart's <chart field>"; the chart part is left off when no
  // chart field fed the failing one.
  return line + ", from the chart's " + FieldNameAt(ChartFields(), position.chartOffset);
}

// The chart value that the failing field was made from, as read.
std::string ValueLine(const RunStop& stop) {
  if (stop.position.chartOffset == kNoChartField) return "-";
  const FieldSlot found = FindField(ChartFields(), stop.position.chartOffset);
  const ByteSpan record(stop.prepared.bytes);
  // Numbers are shown as NumberText gives them, and text is shown quoted and decoded as code page
  // 1252.
  if (found.field->kind != FieldKind::kText) return NumberText(record, *found.field, found.slot);
  return "'" + DisplayText(TextChars(record, *found.field), CodePage::kAnsi1252) + "'";
}

std::string Warnings(const ChartFileCheck& check, std::string_view fileName) {
  std::string text;
  const std::string name(fileName);
  // With 20 whole records this gives "holds 20 whole records; a run reads 32, the header record
  // and 31 charts".
  if (check.wholeRecords < kRecordsPerRun) {
    text += "warning: " + name + " holds " + std::to_string(check.wholeRecords) +
            (check.wholeRecords == 1 ? " whole record" : " whole records") + "; a run reads " +
            std::to_string(kRecordsPerRun) + ", the header record and " +
            std::to_string(kChartsPerRun) + " charts\n";
  }
  if (check.remainderSize > 0) {
    text += "warning: " + name + " ends in " + std::to_string(check.remainderSize) +
            " bytes that do not make a whole record of " + std::to_string(kChartRecordSize) +
            " bytes\n";
  }
  return text;
}

std::string StopHeadline(const ChartFileCheck& check, std::string_view fileName) {
  const std::string name(fileName);
  const RunStop& stop = *check.stop;
  if (stop.chart == 0) {
    return name +
           ": the header record is not whole; the run would stop before the first "
           "chart and leave AUTO.DAT empty\n";
  }
  // A stop at chart 5 leaves the records of charts 1 to 4, so kept is 4.
  const size_t kept = AutoDatRecords(check);
  const std::string autoDat = kept == 0
                                  ? "AUTO.DAT would stay empty"
                                  : "AUTO.DAT would hold the " + std::to_string(kept) +
                                        (kept == 1 ? " record before it" : " records before it");
  return name + ": chart " + std::to_string(stop.chart) + " would stop the run; " + autoDat + "\n";
}

// The record that a run reads as chart k is record k of the file.
std::string ReadingStep(const ChartFileCheck& check) {
  const size_t record = check.stop->chart;
  std::string step = "reading " + (record == 0 ? std::string("the header record")
                                               : "chart " + std::to_string(record));
  // With 10 whole records (the header and charts 1 to 9) and a 40-byte remainder, a stop at chart
  // 10 ends "40 bytes into it"; any other missing record simply was not there.
  if (record == check.wholeRecords && check.remainderSize > 0) {
    return step + ": the file ends " + std::to_string(check.remainderSize) + " bytes into it";
  }
  return step + ": the file ends before it";
}

std::string StopDetails(const ChartFileCheck& check) {
  const RunStop& stop = *check.stop;
  std::string text;
  // A reading stop has no conversion position, so only the step is shown before the failure.
  if (stop.reading) {
    text += "  step:    " + ReadingStep(check) + "\n";
  } else {
    text += "  step:    " + std::string(StepName(stop.position.step)) + "\n";
    text += "  field:   " + FieldLine(stop.position) + "\n";
    text += "  value:   " + ValueLine(stop) + "\n";
  }
  return text + "  failure: " + stop.className + ": " + stop.message + "\n";
}

}  // namespace

ChartFileCheck CheckChartFile(RecordReader& reader) {
  CountingReader counting{reader};
  ChartFileCheck check;
  check.stop = RunInMemory(counting);
  // The rest of what a run would read, for the warnings about the length.
  while (!counting.Next().empty()) {
  }
  check.wholeRecords = counting.count;
  check.remainderSize = reader.Remainder().size();
  check.readError = reader.error();
  return check;
}

size_t AutoDatRecords(const ChartFileCheck& check) {
  // No stop leaves all 31 records; a stop at chart k leaves k - 1, and a stop at the header leaves
  // 0.
  if (!check.stop) return static_cast<size_t>(kChartsPerRun);
  return check.stop->chart == 0 ? 0 : check.stop->chart - 1;
}

std::string DescribeCheck(const ChartFileCheck& check, std::string_view fileName) {
  std::string text = Warnings(check, fileName);
  if (!check.stop) {
    return text + std::string(fileName) + ": all " + std::to_string(kChartsPerRun) +
           " charts convert\n";
  }
  return text + StopHeadline(check, fileName) + StopDetails(check);
}

}  // namespace chart2auto
