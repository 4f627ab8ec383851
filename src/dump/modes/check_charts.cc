#include "dump/modes/check_charts.h"

#include <algorithm>

#include "base/failure.h"
#include "convert/prepare_chart.h"
#include "driver/record_file.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "records/auto_record.h"

namespace chart2auto {
namespace {

RunStop Stop(size_t chart, const Exception& failure) {
  RunStop stop;
  stop.chart = chart;
  stop.className = failure.ClassName();
  stop.message = std::string(failure.Message()) + MessageEnding(failure.Message());
  return stop;
}

RunStop ReadingStop(size_t chart) {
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
    if (!record.empty()) ++count;
    return record;
  }
};

// Converts each chart as it is read; the header record is read and dropped.
std::optional<RunStop> RunInMemory(CountingReader& reader) {
  if (reader.Next().empty()) return ReadingStop(0);
  AutoRecord target;  // never cleared, as in a run
  ChartRecord chart;
  ConversionPosition position;
  for (size_t k = 1; k <= static_cast<size_t>(kChartsPerRun); ++k) {
    const ByteSpan record = reader.Next();
    if (record.empty()) return ReadingStop(k);
    std::copy(record.begin(), record.end(), chart.bytes.begin());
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
  reader.ThrowIfFailed();
  return check;
}

}  // namespace chart2auto
