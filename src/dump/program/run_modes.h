// The modes of autodump as the program runs them: a dump, the check, the
// comparison, --help and --version, each from its options to its exit
// status; failures are thrown (io/dump_failure.h).

#ifndef CHART2AUTO_DUMP_PROGRAM_RUN_MODES_H_
#define CHART2AUTO_DUMP_PROGRAM_RUN_MODES_H_

#include "dump/io/output.h"
#include "dump/program/options.h"
#include "dump/program/run_autodump.h"

namespace chart2auto {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // a dump failed; the run would fail; the files differ
inline constexpr int kExitUsage = 2;
inline constexpr int kExitTrouble = 2;  // --check and --diff have no answer

// Whether the mode answers with its exit status: --check and --diff.
inline bool AnswersWithStatus(DumpOptions::Action action) {
  return action == DumpOptions::Action::kCheck || action == DumpOptions::Action::kDiff;
}

// Runs the mode into out; the result's message is a warning, if any.
RunResult RunMode(const DumpOptions& options, Output& out, const char* moduleName);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_RUN_MODES_H_
