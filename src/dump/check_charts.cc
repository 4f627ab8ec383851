#include "dump/check_charts.h"

#include <algorithm>
#include <array>

#include "convert/prepare_chart.h"
#include "base/failure.h"
#include "driver/record_file.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "dump/field_values.h"
#include "dump/record_fields.h"
#include "records/auto_record.h"

namespace chart2auto {
namespace {

constexpr size_t kRecordsPerRun = 1 + kChartsPerRun;

// The second line of the converter's report for failure, without its CR LF.
std::string ReportedMessage(const Exception& failure) {
  std::array<char, 512> report;
  const size_t size = FormatReport(failure.ClassName(), "chart2auto", 0, failure.Message(), report);
  const std::string text(report.data(), size);
  const size_t start = text.find('\n') + 1;
  return text.substr(start, text.size() - start - 2);
}

RunStop Stop(size_t chart, const Exception& failure) {
  RunStop stop;
  stop.chart = chart;
  stop.className = failure.ClassName();
  stop.message = ReportedMessage(failure);
  return stop;
}

RunStop ReadingStop(size_t chart) {
  RunStop stop = Stop(chart, EInOutError(kShortReadError));
  stop.reading = true;
  return stop;
}

std::optional<RunStop> RunInMemory(ByteSpan file, size_t wholeRecords) {
  if (wholeRecords == 0) return ReadingStop(0);
  AutoRecord target;  // never cleared, as in a run
  ChartRecord chart;
  ConversionPosition position;
  for (size_t k = 1; k <= static_cast<size_t>(kChartsPerRun); ++k) {
    if (k >= wholeRecords) return ReadingStop(k);
    std::copy_n(file.begin() + static_cast<ptrdiff_t>(k * kChartRecordSize), kChartRecordSize,
                chart.bytes.begin());
    PrepareChart(chart);
    try {
      ConvertChart(chart, target, &position);
    } catch (const Exception& failure) {
      RunStop stop = Stop(k, failure);
      stop.position = position;
      stop.prepared = chart;
      return stop;
    }
  }
  return std::nullopt;
}

std::string FieldLine(const ConversionPosition& position) {
  std::string line = FieldNameAt(AutoFields(), position.autoOffset);
  if (position.chartOffset == kNoChartField) return line;
  return line + ", from the chart's " + FieldNameAt(ChartFields(), position.chartOffset);
}

// The chart value that the failing field was made from, as read.
std::string ValueLine(const RunStop& stop) {
  if (stop.position.chartOffset == kNoChartField) return "-";
  const FieldSlot found = FindField(ChartFields(), stop.position.chartOffset);
  const ByteSpan record(stop.prepared.bytes);
  if (found.field->kind != FieldKind::kText) return NumberText(record, *found.field, found.slot);
  return "'" + DisplayText(TextChars(record, *found.field), CodePage::kAnsi1252) + "'";
}

std::string Warnings(const ChartFileCheck& check, std::string_view fileName) {
  std::string text;
  const std::string name(fileName);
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

std::string StopHeadline(const RunStop& stop, std::string_view fileName) {
  const std::string name(fileName);
  if (stop.chart == 0) {
    return name +
           ": the header record is not whole; the run would stop before the first "
           "chart and leave AUTO.DAT empty\n";
  }
  const size_t kept = stop.chart - 1;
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
  if (record == check.wholeRecords && check.remainderSize > 0) {
    return step + ": the file ends " + std::to_string(check.remainderSize) + " bytes into it";
  }
  return step + ": the file ends before it";
}

std::string StopDetails(const ChartFileCheck& check) {
  const RunStop& stop = *check.stop;
  std::string text;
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

ChartFileCheck CheckChartFile(ByteSpan file) {
  ChartFileCheck check;
  check.wholeRecords = file.size() / kChartRecordSize;
  check.remainderSize = file.size() % kChartRecordSize;
  check.stop = RunInMemory(file, check.wholeRecords);
  return check;
}

std::string DescribeCheck(const ChartFileCheck& check, std::string_view fileName) {
  std::string text = Warnings(check, fileName);
  if (!check.stop) {
    return text + std::string(fileName) + ": all " + std::to_string(kChartsPerRun) +
           " charts convert\n";
  }
  return text + StopHeadline(*check.stop, fileName) + StopDetails(check);
}

}  // namespace chart2auto
