#include "dump/modes/check_charts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/failure.h"
#include "driver/memory_records.h"
#include "driver/record_stream.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "driver/run_observer.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

// AUTO.DAT of a run that only looks: its records are dropped as written.
class NoAutoFile final : public RecordSink {
 public:
  void Create(int32_t&) override {}
  void Write(std::span<const uint8_t>, int32_t&) override {}
  void Close(int32_t&) override {}
};

// Where the run stood when a failure stopped it: the record it was reading,
// or the chart it was converting, as prepared, and the conversion's position.
class StopWatch final : public RunObserver {
 public:
  void ReadingRecord(int record) override {
    record_ = record;
    reading_ = true;
  }
  ConversionPosition* ConvertingChart(int chart, const ChartRecord& prepared) override {
    record_ = chart;
    reading_ = false;
    prepared_ = prepared;
    return &position_;
  }

  RunStop StopBy(const Exception& failure) const {
    RunStop stop;
    stop.chart = static_cast<size_t>(record_);
    stop.reading = reading_;
    if (!reading_) {
      stop.position = position_;
      stop.prepared = prepared_;
    }
    stop.className = failure.ClassName();
    stop.message = std::string(failure.Message()) + MessageEnding(failure.Message());
    return stop;
  }

 private:
  int record_ = 0;
  bool reading_ = true;
  ChartRecord prepared_;
  ConversionPosition position_;
};

// The whole records of the reader, one after another; the reader stops at
// those a run reads.
std::vector<uint8_t> WholeRecords(RecordReader& reader) {
  std::vector<uint8_t> records;
  for (ByteSpan record = reader.Next(); !record.empty(); record = reader.Next()) {
    records.insert(records.end(), record.begin(), record.end());
  }
  return records;
}

// The converter's own run over the records, writing nothing.
std::optional<RunStop> RunOver(ByteSpan records) {
  MemoryRecordSource charts(records);
  NoAutoFile autoDat;
  StopWatch watch;
  try {
    RunConversion(charts, autoDat, watch);
  } catch (const Exception& failure) {
    return watch.StopBy(failure);
  }
  return std::nullopt;
}

}  // namespace

ChartFileCheck CheckChartFile(RecordReader& reader) {
  const std::vector<uint8_t> records = WholeRecords(reader);
  reader.ThrowIfFailed();
  ChartFileCheck check;
  check.wholeRecords = records.size() / kChartRecordSize;
  check.remainderSize = reader.Remainder().size();
  check.stop = RunOver(records);
  return check;
}

}  // namespace chart2auto
