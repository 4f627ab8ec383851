// The browser module's entry points, called from JavaScript (web/api.js).
//
// Each call takes a file's bytes and leaves its results in one place until
// the next call: bytes (AUTO.DAT) and a text (a report, a dump, a check),
// read back through Chart2autoBytes and Chart2autoText.

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "driver/memory_records.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "dump/check_charts.h"
#include "dump/memory_dump.h"

namespace chart2auto {
namespace {

// The name the reports give for the module's code.
constexpr char kModuleName[] = "chart2auto";

struct Results {
  std::vector<uint8_t> bytes;
  std::string text;
};

Results& Last() {
  static Results results;
  return results;
}

// Made before any run, so that reporting exhausted memory needs none.
const EOutOfMemory outOfMemory;

std::string Report(const Exception& failure) {
  char text[512];
  const size_t size =
      FormatReport(failure.ClassName(), kModuleName, failure.address, failure.Message(), text);
  return std::string(text, size);
}

// What the console converter does with a chart file of these bytes: the exit
// code, AUTO.DAT as it stands at the end, and what it prints.
int Convert(ByteSpan chartFile, Results& results) {
  MemoryRecordSource charts(chartFile);
  MemoryRecordSink autoDat;
  int exitCode = kExitSuccess;
  results.text.clear();
  try {
    exitCode = RunConversion(charts, autoDat);
  } catch (const Exception& failure) {
    results.text = Report(failure);
    exitCode = kExitFailureReported;
  } catch (const std::bad_alloc&) {
    results.text = Report(outOfMemory);
    exitCode = kExitFailureReported;
  }
  results.bytes = autoDat.bytes();
  return exitCode;
}

}  // namespace
}  // namespace chart2auto

using chart2auto::ByteSpan;
using chart2auto::Last;

extern "C" {

// The exit code of the console converter given this chart file.
int Chart2autoConvert(const uint8_t* file, size_t size) {
  return chart2auto::Convert(ByteSpan(file, size), Last());
}

// autodump --check; the file is called fileName in the text. Returns 1 when
// a chart stops the run, else 0, as autodump's exit code.
int Chart2autoCheck(const uint8_t* file, size_t size, const char* fileName, size_t nameSize) {
  const chart2auto::ChartFileCheck check = chart2auto::CheckChartBytes(ByteSpan(file, size));
  Last().text = chart2auto::DescribeCheck(check, std::string_view(fileName, nameSize));
  return check.stop ? 1 : 0;
}

// autodump's table (json 0) or JSON Lines (json 1) of AUTO.DAT records
// (charts 0) or chart records (charts 1).
void Chart2autoDump(const uint8_t* file, size_t size, int charts, int json) {
  using chart2auto::RecordLayout;
  Last().text = chart2auto::DumpBytes(ByteSpan(file, size),
                                      charts ? RecordLayout::kChart : RecordLayout::kAuto, json);
}

const uint8_t* Chart2autoBytes() {
  return Last().bytes.data();
}
size_t Chart2autoBytesSize() {
  return Last().bytes.size();
}
const char* Chart2autoText() {
  return Last().text.data();
}
size_t Chart2autoTextSize() {
  return Last().text.size();
}

}  // extern "C"
