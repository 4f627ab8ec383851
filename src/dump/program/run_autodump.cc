#include "dump/program/run_autodump.h"

#include <exception>
#include <new>
#include <vector>

#include "base/failure.h"
#include "dump/io/dump_failure.h"
#include "dump/program/run_modes.h"
#include "dump/text/utf8_text.h"
#include "platform/code_page.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// What the one place that reports failures needs to know of the run.
struct Run {
  bool answers = false;  // the mode answers with its exit status

  int FailedStatus() const { return answers ? kExitTrouble : kExitFailed; }
};

RunResult Failed(int status, const std::string& message) {
  return {status, ShownBytes(message), true, {}};
}

// Made without taking memory: it may be what ran out.
RunResult OutOfMemory(const Run& run) {
  return {run.FailedStatus(), "out of memory", true, {}};
}

RunResult Reported(const DumpFailure& failure, const Run& run) {
  switch (failure.kind()) {
    case DumpFailure::Kind::kUsage:
      return Failed(kExitUsage, failure.message() + " (try 'autodump --help')");
    case DumpFailure::Kind::kReaderGone:
      return {kExitDone, {}, false, {}};  // only the dumps stop for it
    case DumpFailure::Kind::kInput:
    case DumpFailure::Kind::kOutput:
      break;
  }
  return Failed(run.FailedStatus(), failure.message());
}

template <class Body>
RunResult Caught(Run& run, Body body) noexcept {
  try {
    try {
      return body();
    } catch (const DumpFailure& failure) {
      return Reported(failure, run);
    } catch (const std::bad_alloc&) {
      return OutOfMemory(run);
    } catch (const Exception& failure) {
      return Failed(run.FailedStatus(), failure.Message());
    } catch (const std::exception& failure) {
      return Failed(run.FailedStatus(), failure.what());
    }
  } catch (const std::bad_alloc&) {
    return OutOfMemory(run);
  } catch (...) {
  }
  return {run.FailedStatus(), "unexpected failure", true, {}};
}

// The system's pair (code_page.h), where there are tables of it: a Windows
// system set to pages that no locale has reads as a US system.
CodePagePair SystemPairWithTables() {
  const CodePagePair system = SystemCodePages();
  return FindPairTable(system) != nullptr ? system : kDefaultCodePages;
}

// Runs the mode the options ask for into out, and writes what is held.
RunResult Perform(const DumpOptions& options, Output& out, Run& run, const char* moduleName) {
  run.answers = AnswersWithStatus(options.action);
  CheckFormOfAction(options);
  out.SetKind(options.format->kind);
  if (run.answers) out.DiscardWhenClosed();
  RunResult result = RunMode(options, out, moduleName);
  out.Flush();
  return result;
}

}  // namespace

RunResult RunCommandLine(std::span<char* const> args, const char* moduleName) {
  Run run;
  run.answers = AsksForAnswer(args);
  return Caught(run, [&] {
    DumpOptions options = ParseDumpOptions(std::vector<std::string>(args.begin(), args.end()));
    if (!options.codePagesGiven) options.codePages = SystemPairWithTables();
    Output out = Output::ToStandardOutput();
    return Perform(options, out, run, moduleName);
  });
}

RunResult RunRequest(const DumpOptions& options, const char* moduleName) {
  Run run;
  return Caught(run, [&] {
    Output out;
    RunResult result = Perform(options, out, run, moduleName);
    result.kept = out.Kept();
    return result;
  });
}

}  // namespace chart2auto
