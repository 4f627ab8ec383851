// autodump: shows AUTO.DAT and chart files record by record, and checks a
// chart file against the converter without writing anything. See
// DumpUsage() in options.cc and the manual page.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "base/failure.h"
#include "dump/check_charts.h"
#include "dump/options.h"
#include "dump/read_file.h"
#include "dump/record_dump.h"

#ifndef CHART2AUTO_VERSION
#define CHART2AUTO_VERSION "unknown"
#endif

namespace {

using namespace chart2auto;

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void Write(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

// Flushes standard output; a failed write is an error of its own.
int Finish(int exitCode) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    Write(stderr, std::string("autodump: writing standard output: ") + std::strerror(errno) + "\n");
    return kExitFailed;
  }
  return exitCode;
}

int Dump(const DumpOptions& options, const std::vector<uint8_t>& bytes) {
  const RecordImage image(options.charts ? RecordLayout::kChart : RecordLayout::kAuto, bytes);
  Write(stdout, options.json ? DumpJsonLines(image) : DumpTable(image));
  if (image.RemainderSize() > 0) {
    Write(stderr, "autodump: " + options.fileName + ": the last " +
                      std::to_string(image.RemainderSize()) +
                      " bytes do not make a whole record\n");
  }
  return kExitDone;
}

int Check(const DumpOptions& options, const std::vector<uint8_t>& bytes) {
  const ChartFileCheck check = CheckChartFile(bytes);
  Write(stdout, DescribeCheck(check, options.fileName));
  return check.stop ? kExitFailed : kExitDone;
}

int Run(int argc, char** argv) {
  const DumpOptions options = ParseDumpOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.usageError.empty()) {
    Write(stderr, "autodump: " + options.usageError + " (try 'autodump --help')\n");
    return kExitUsage;
  }
  if (options.action == DumpOptions::Action::kHelp) {
    Write(stdout, DumpUsage());
    return Finish(kExitDone);
  }
  if (options.action == DumpOptions::Action::kVersion) {
    Write(stdout, std::string("autodump ") + CHART2AUTO_VERSION + "\n");
    return Finish(kExitDone);
  }
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadWholeFile(options.fileName, bytes, error)) {
    Write(stderr, "autodump: cannot read " + options.fileName + ": " + error + "\n");
    return kExitFailed;
  }
  const bool check = options.action == DumpOptions::Action::kCheck;
  return Finish(check ? Check(options, bytes) : Dump(options, bytes));
}

// One line on standard error, written without taking memory: it may be what
// ran out. Line breaks in the text are shown as blanks.
void SayFailure(const char* what) {
  std::fputs("autodump: ", stderr);
  for (const char* c = what; *c != 0; ++c) std::fputc(*c == '\n' || *c == '\r' ? ' ' : *c, stderr);
  std::fputc('\n', stderr);
}

}  // namespace

// Nothing escapes as an abort: exhausted memory (a file larger than memory)
// or any other exception ends the program with one line and exit status 1.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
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
