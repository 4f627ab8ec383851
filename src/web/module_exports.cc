// The browser module's entry points, called from JavaScript (web/api.js).
//
// Each call takes a file's bytes and leaves its results in one place until
// the next call: bytes (AUTO.DAT) and a text (a report, a dump, a check),
// read back through Chart2autoBytes and Chart2autoText. Output formats are
// passed by name, as UTF-8 bytes and their count. Failures are caught where
// the console programs catch them: RunReportingFailure for the converter,
// RunRequest for autodump. Each call names the pair of code pages of the
// Windows system whose AUTO.DAT it stands for, and returns -3, doing
// nothing, for a pair that no Windows system has.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "driver/memory_records.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "dump/formats/format_table.h"
#include "dump/program/run_autodump.h"
#include "platform/code_page.h"

namespace chart2auto {
namespace {

// The name the reports give for the module's code.
constexpr char kModuleName[] = "chart2auto";

constexpr int kUnknownPair = -3;

// For the length of one call the converter acts as a Windows system of the
// pair, and afterwards as one of the default pair: the module never takes a
// pair from its environment, which a browser fills from its own language,
// nor from an earlier call.
class CodePagesOfCall {
 public:
  CodePagesOfCall(int ansi, int oem)
      : chosen_(IsPage(ansi) && IsPage(oem) &&
                ChooseCodePages({static_cast<uint16_t>(ansi), static_cast<uint16_t>(oem)})) {}
  ~CodePagesOfCall() { ChooseCodePages(kDefaultCodePages); }
  CodePagesOfCall(const CodePagesOfCall&) = delete;
  CodePagesOfCall& operator=(const CodePagesOfCall&) = delete;

  bool chosen() const { return chosen_; }

 private:
  static bool IsPage(int page) { return page > 0 && page <= UINT16_MAX; }
  bool chosen_;
};

struct Results {
  std::vector<uint8_t> bytes;
  std::string text;
};

Results& Last() {
  static Results results;
  return results;
}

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
  results.text.clear();
  const int exitCode = RunReportingFailure([&] { return RunConversion(charts, autoDat); },
                                           [&](const Exception& failure) {
                                             results.text = Report(failure);
                                             return kExitFailureReported;
                                           });
  results.bytes = autoDat.bytes();
  return exitCode;
}

// autodump's run of the options on the file's bytes: its exit status and
// output, or -2 and its one line of failure (exhausted memory, say).
int RunAutodump(DumpOptions& options, ByteSpan file, Results& results) {
  options.fileBytes = file;
  RunResult result = RunRequest(options, kModuleName);
  results.text = std::move(result.failed ? result.message : result.kept);
  return result.failed ? -2 : result.exitStatus;
}

}  // namespace
}  // namespace chart2auto

using chart2auto::ByteSpan;
using chart2auto::Last;

extern "C" {

// The exit code of the console converter given this chart file on a
// system of the pair ansi/oem.
int Chart2autoConvert(const uint8_t* file, size_t size, int ansi, int oem) {
  const chart2auto::CodePagesOfCall pair(ansi, oem);
  if (!pair.chosen()) return chart2auto::kUnknownPair;
  return chart2auto::Convert(ByteSpan(file, size), Last());
}

// autodump --check on a system of the pair ansi/oem, in the format of that
// name in the table of formats (the file is called fileName in the text).
// Returns 1 when a chart stops the run, else 0, as autodump's exit code; -1
// for a name of no format with a form for the check, -2 for a failure.
int Chart2autoCheck(const uint8_t* file, size_t size, const char* format, size_t formatSize,
                    const char* fileName, size_t nameSize, int ansi, int oem) {
  const chart2auto::CodePagesOfCall pair(ansi, oem);
  if (!pair.chosen()) return chart2auto::kUnknownPair;
  chart2auto::DumpOptions options;
  options.codePages = {static_cast<uint16_t>(ansi), static_cast<uint16_t>(oem)};
  options.action = chart2auto::DumpOptions::Action::kCheck;
  options.format = chart2auto::FormatNamed(std::string_view(format, formatSize));
  if (options.format == nullptr || options.format->check == nullptr) return -1;
  options.fileName.assign(fileName, nameSize);
  return chart2auto::RunAutodump(options, ByteSpan(file, size), Last());
}

// autodump's dump of AUTO.DAT records (charts 0) or chart records (charts
// 1) in the format of that name in the table of formats, their texts
// decoded with the pages of the pair ansi/oem, which the output names.
// Returns 0, -1 for a name of no format that writes text (the raw form
// would only give the caller's bytes back), or -2 for a failure.
int Chart2autoDump(const uint8_t* file, size_t size, int charts, const char* format,
                   size_t formatSize, int ansi, int oem) {
  const chart2auto::CodePagesOfCall pair(ansi, oem);
  if (!pair.chosen()) return chart2auto::kUnknownPair;
  chart2auto::DumpOptions options;
  options.codePages = {static_cast<uint16_t>(ansi), static_cast<uint16_t>(oem)};
  options.layout = charts ? chart2auto::RecordLayout::kChart : chart2auto::RecordLayout::kAuto;
  options.format = chart2auto::FormatNamed(std::string_view(format, formatSize));
  if (options.format == nullptr || options.format->kind == chart2auto::Output::Kind::kBytes) {
    return -1;
  }
  return chart2auto::RunAutodump(options, ByteSpan(file, size), Last());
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
