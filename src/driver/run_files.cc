// The console converter's run: RunConversion over the chart file and
// AUTO.DAT on disk.

#include "driver/file_records.h"
#include "driver/run_conversion.h"
#include "driver/run_facts.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

// AUTO.DAT, telling progress what has become of it.
class TrackedSink final : public RecordSink {
 public:
  TrackedSink(RecordSink& sink, AutoFileProgress& progress) : sink_(sink), progress_(progress) {}

  void Create(int32_t& pendingIoError) override {
    const int32_t code = Pass([&](int32_t& own) { sink_.Create(own); }, pendingIoError);
    progress_.created = code == 0;
  }
  void Write(std::span<const uint8_t> record, int32_t& pendingIoError) override {
    const int32_t code = Pass([&](int32_t& own) { sink_.Write(record, own); }, pendingIoError);
    if (code == 0) ++progress_.recordsWritten;
  }
  void Close(int32_t& pendingIoError) override { sink_.Close(pendingIoError); }

 private:
  // Runs one operation of the sink and returns its own code, which it
  // passes on as the record files do: a failure replaces the pending code.
  template <class Operation>
  static int32_t Pass(Operation operation, int32_t& pendingIoError) {
    int32_t code = 0;
    operation(code);
    if (code != 0) pendingIoError = code;
    return code;
  }

  RecordSink& sink_;
  AutoFileProgress& progress_;
};

}  // namespace

int RunConversion(const char* chartFileName, AutoFileProgress& progress) {
  FileRecordSource charts(chartFileName, kChartRecordSize);
  FileRecordSink autoDat(kAutoFileName, kAutoRecordSize);
  TrackedSink tracked(autoDat, progress);
  return RunConversion(charts, tracked);
}

int RunConversion(const char* chartFileName) {
  AutoFileProgress progress;
  return RunConversion(chartFileName, progress);
}

}  // namespace chart2auto
