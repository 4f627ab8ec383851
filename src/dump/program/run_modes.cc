#include "dump/program/run_modes.h"

#include <cstdint>
#include <string>

#include "dump/io/dump_failure.h"
#include "dump/io/record_reader.h"
#include "dump/modes/check_charts.h"
#include "dump/modes/diff_records.h"
#include "dump/modes/dump_records.h"
#include "dump/program/code_page_names.h"
#include "dump/text/utf8_text.h"
#include "platform/code_page.h"

#ifndef CHART2AUTO_VERSION
#define CHART2AUTO_VERSION "unknown"
#endif

namespace chart2auto {
namespace {

// A file's name as the outputs give it: standard input by those words.
std::string Named(const std::string& fileName) {
  return fileName == "-" ? "standard input" : fileName;
}

// The records to read: up to the last one selected. A selection that ends
// at the highest number has more records than a count can hold, and no end.
uint64_t RecordsToRead(const DumpOptions& options) {
  const std::optional<RecordNumber> last = options.records.Last();
  const RecordNumber first = FirstRecordNumber(options.layout);
  if (!last) return kNoRecordLimit;
  if (*last < first) return 0;
  return *last - first == kNoRecordLimit ? kNoRecordLimit : *last - first + 1;
}

// The warning for a partial record at the end of a file read to its end,
// or "".
std::string PartialRecord(const RecordReader& reader, const std::string& fileName) {
  const size_t partial = reader.Remainder().size();
  if (partial == 0) return {};
  return Named(fileName) + ": the last " + std::to_string(partial) +
         " bytes do not make a whole record";
}

void Open(RecordReader& reader, const std::string& name, const DumpOptions& options) {
  if (options.fileBytes) {
    reader.OpenBytes(*options.fileBytes);
  } else {
    reader.Open(name);
  }
}

RunResult Dump(const DumpOptions& options, Output& out) {
  // Records' bytes are for programs; on a terminal they would only garble it.
  if (options.format->kind == Output::Kind::kBytes && out.Interactive()) {
    throw DumpFailure(DumpFailure::Kind::kUsage,
                      std::string(options.format->option) +
                          " writes binary records: send standard output to a file or a pipe");
  }
  RecordReader reader(RecordSizeOf(options.layout), RecordsToRead(options));
  Open(reader, options.fileName, options);
  DumpRecords(reader, options.layout, options.records,
              *options.format->records(options.layout, options.codePages, out));
  out.Flush();  // every record that arrived, before a failed read is told
  reader.ThrowIfFailed();
  const std::string partial = PartialRecord(reader, options.fileName);
  if (partial.empty()) return {};
  return {kExitDone, ShownBytes(partial), false, {}};
}

// The charts are converted as chart2auto converts them on a system of the
// pair.
RunResult Check(const DumpOptions& options, Output& out, const char* moduleName) {
  RecordReader reader(kChartRecordSize, kRecordsPerRun);
  Open(reader, options.fileName, options);
  ChooseCodePages(options.codePages);
  const ChartFileCheck check = CheckChartFile(reader);
  options.format->check(check, {Named(options.fileName), moduleName, options.codePages}, out);
  return {check.stop ? kExitFailed : kExitDone, {}, false, {}};
}

RunResult Diff(const DumpOptions& options, Output& out) {
  RecordReader a(RecordSizeOf(options.layout), RecordsToRead(options));
  RecordReader b(RecordSizeOf(options.layout), RecordsToRead(options));
  a.Open(options.fileName);
  b.Open(options.secondFileName);
  const DiffCounts counts = DiffRecords(
      a, b, options.layout, options.records,
      *options.format->differences({Named(options.fileName), Named(options.secondFileName)},
                                   options.layout, options.codePages, out),
      out);
  out.Flush();  // the differences up to a failed read, before it is told
  a.ThrowIfFailed();
  b.ThrowIfFailed();
  const int status = counts.Differ() ? kExitFailed : kExitDone;
  // Bytes after the last whole record of both files are a difference when
  // they differ, told with it; those of the shorter file alone are told as
  // a dump tells them.
  if (counts.trailingBytes || !counts.longer) return {status, {}, false, {}};
  const bool aShorter = *counts.longer == DiffFile::kB;
  const std::string partial =
      PartialRecord(aShorter ? a : b, aShorter ? options.fileName : options.secondFileName);
  return {status, ShownBytes(partial), false, {}};
}

}  // namespace

RunResult RunMode(const DumpOptions& options, Output& out, const char* moduleName) {
  switch (options.action) {
    case DumpOptions::Action::kHelp:
      out.Write(DumpUsage());
      return {};
    case DumpOptions::Action::kVersion:
      out.Write(std::string("autodump ") + CHART2AUTO_VERSION + "\n");
      return {};
    case DumpOptions::Action::kListCodePages:
      out.Write(CodePagesList(options.codePages));
      return {};
    case DumpOptions::Action::kCheck:
      return Check(options, out, moduleName);
    case DumpOptions::Action::kDiff:
      return Diff(options, out);
    case DumpOptions::Action::kDump:
      break;
  }
  return Dump(options, out);
}

}  // namespace chart2auto
