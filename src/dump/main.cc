// autodump: shows AUTO.DAT and chart files record by record, checks a chart
// file against the converter without writing anything, and compares two
// files. See DumpUsage() in options.cc and the manual page.
//
// Every mode reads one block of records at a time and writes as it goes, so
// memory does not grow with the files. When the reader of standard output
// goes away (| head), autodump stops at once, quietly, with exit status 0.

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/failure.h"
#include "dump/check_charts.h"
#include "dump/check_json.h"
#include "dump/options.h"
#include "dump/output.h"
#include "dump/record_diff.h"
#include "dump/record_dump.h"
#include "dump/utf8_text.h"
#include "platform/platform_file.h"
#include "platform/platform_process.h"

#ifndef CHART2AUTO_VERSION
#define CHART2AUTO_VERSION "unknown"
#endif

namespace {

using namespace chart2auto;

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// --check and --diff answer with exit statuses 0 and 1; a file they cannot
// read leaves them without an answer.
constexpr int kExitTrouble = 2;

// Messages to standard error go straight out, one call each, one line
// each, whatever bytes the names and words in them hold.
void Complain(const std::string& text) {
  Output err(StandardError());
  err.Write("autodump: " + ShownBytes(text) + "\n");
  try {
    err.Flush();
  } catch (...) {
  }
}

// A file's name for the outputs: standard input by those words.
std::string Named(const std::string& fileName) {
  return fileName == "-" ? "standard input" : fileName;
}

// How the text names a file.
std::string Shown(const std::string& fileName) {
  return ShownBytes(Named(fileName));
}

RecordLayout LayoutOf(const DumpOptions& options) {
  return options.charts ? RecordLayout::kChart : RecordLayout::kAuto;
}

// The records to read: up to the last one selected. A selection that ends
// at the highest number has more records than a count can hold, and no end.
uint64_t RecordsToRead(const DumpOptions& options) {
  const std::optional<RecordNumber> last = options.records.Last();
  const RecordNumber first = FirstRecordNumber(LayoutOf(options));
  if (!last) return kNoRecordLimit;
  if (*last < first) return 0;
  return *last - first == kNoRecordLimit ? kNoRecordLimit : *last - first + 1;
}

bool Open(RecordReader& reader, const std::string& name) {
  std::string error;
  if (reader.Open(name, error)) return true;
  Complain("cannot read " + Shown(name) + ": " + error);
  return false;
}

const char* FormatOf(const DumpOptions& options) {
  if (options.json) return "json";
  if (options.csv) return "csv";
  return options.raw ? "raw" : "table";
}

int Dump(const DumpOptions& options, Output& out) {
  RecordReader reader(RecordSizeOf(LayoutOf(options)), RecordsToRead(options));
  if (!Open(reader, options.fileName)) return kExitFailed;
  const std::unique_ptr<DumpSink> sink = SinkNamed(FormatOf(options), LayoutOf(options), out);
  FeedRecords(reader, LayoutOf(options), options.records, *sink);
  out.Flush();
  if (!reader.error().empty()) {
    Complain("cannot read " + Shown(options.fileName) + ": " + reader.error());
    return kExitFailed;
  }
  if (!reader.Remainder().empty()) {
    Complain(Shown(options.fileName) + ": the last " + std::to_string(reader.Remainder().size()) +
             " bytes do not make a whole record");
  }
  return kExitDone;
}

int Check(const DumpOptions& options, Output& out) {
  RecordReader reader(kChartRecordSize, kRecordsPerRun);
  if (!Open(reader, options.fileName)) return kExitTrouble;
  const ChartFileCheck check = CheckChartFile(reader);
  if (!check.readError.empty()) {
    Complain("cannot read " + Shown(options.fileName) + ": " + check.readError);
    return kExitTrouble;
  }
  if (options.json) {
    out.Write(CheckJson(check, ShippedModuleName()));
  } else {
    out.Write(DescribeCheck(check, Shown(options.fileName)));
  }
  return check.stop ? kExitFailed : kExitDone;
}

int Diff(const DumpOptions& options, Output& out) {
  const size_t recordSize = RecordSizeOf(LayoutOf(options));
  RecordReader a(recordSize, RecordsToRead(options));
  RecordReader b(recordSize, RecordsToRead(options));
  if (!Open(a, options.fileName) || !Open(b, options.secondFileName)) return kExitTrouble;
  const DiffOptions diff{LayoutOf(options), options.records, options.json};
  const bool differ =
      DiffRecords({a, Named(options.fileName)}, {b, Named(options.secondFileName)}, diff, out);
  out.Flush();
  if (!a.error().empty() || !b.error().empty()) {
    const bool inA = !a.error().empty();
    Complain("cannot read " + Shown(inA ? options.fileName : options.secondFileName) + ": " +
             (inA ? a.error() : b.error()));
    return kExitTrouble;
  }
  return differ ? kExitFailed : kExitDone;
}

int Run(const DumpOptions& options, Output& out) {
  switch (options.action) {
    case DumpOptions::Action::kHelp:
      out.Write(DumpUsage());
      return kExitDone;
    case DumpOptions::Action::kVersion:
      out.Write(std::string("autodump ") + CHART2AUTO_VERSION + "\n");
      return kExitDone;
    case DumpOptions::Action::kCheck:
      return Check(options, out);
    case DumpOptions::Action::kDiff:
      return Diff(options, out);
    case DumpOptions::Action::kDump:
      break;
  }
  return Dump(options, out);
}

int Main(int argc, char** argv) {
  const DumpOptions options = ParseDumpOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.usageError.empty()) {
    Complain(options.usageError + " (try 'autodump --help')");
    return kExitUsage;
  }
  // Records' bytes are for programs; on a terminal they would only garble it.
  if (options.raw && IsInteractive(StandardOutput())) {
    Complain(
        "--raw writes binary records: send standard output to a file or a pipe (try "
        "'autodump --help')");
    return kExitUsage;
  }
  Output out(StandardOutput(), options.raw ? Output::Kind::kBytes : Output::Kind::kText);
  // The exit status of --check and --diff is their answer: a reader that
  // goes away does not change it, and a failed write leaves none.
  const bool answers =
      options.action == DumpOptions::Action::kCheck || options.action == DumpOptions::Action::kDiff;
  if (answers) out.DiscardWhenClosed();
  try {
    const int exitCode = Run(options, out);
    out.Flush();
    return exitCode;
  } catch (const OutputClosed&) {
    return kExitDone;
  } catch (const OutputFailed& failure) {
    Complain("writing standard output: " + failure.reason);
    return answers ? kExitTrouble : kExitFailed;
  }
}

// One line on standard error, written without taking memory: it may be what
// ran out. Control bytes in the text are shown as \xNN.
void SayFailure(const char* what) {
  std::fputs("autodump: ", stderr);
  for (const char* c = what; *c != 0; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte < 0x20 || byte == 0x7F) {
      std::fprintf(stderr, "\\x%02X", byte);
    } else {
      std::fputc(byte, stderr);
    }
  }
  std::fputc('\n', stderr);
}

}  // namespace

// Nothing escapes as an abort: exhausted memory or any other exception ends
// the program with one line and exit status 1.
int main(int argc, char** argv) {
  PrepareProcess();
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    SayFailure("out of memory");
  } catch (const std::exception& failure) {
    SayFailure(failure.what());
  } catch (const Exception& failure) {
    SayFailure(failure.Message());
  } catch (...) {
    SayFailure("unexpected failure");
  }
  return kExitFailed;
}
