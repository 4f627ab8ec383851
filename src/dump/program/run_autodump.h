// autodump's run, from the command line (or a program's request) to the
// exit status and the line on standard error. Every failure, thrown where it
// is found, is caught and reported here, and only here: for the console's
// main and for the browser module alike.
//
// Exit statuses: the dumps give 0, or 1 when a file could not be read or
// the output written, and 0 when the reader of the output went away.
// --check and --diff answer with 0 and 1; trouble is 2, and a reader that
// goes away leaves the answer. A usage error is 2.

#ifndef CHART2AUTO_DUMP_PROGRAM_RUN_AUTODUMP_H_
#define CHART2AUTO_DUMP_PROGRAM_RUN_AUTODUMP_H_

#include <span>
#include <string>

#include "dump/program/options.h"

namespace chart2auto {

struct RunResult {
  int exitStatus = 0;
  std::string message;  // one line of UTF-8 for standard error, or none
  bool failed = false;  // the message tells a failure, not a warning
  std::string kept;     // the output, when it is kept in memory
};

// The words after the program's name, the output to standard output. The
// check's report names the converter's module moduleName. Without
// --code-pages, the pair is the system's (SystemCodePages).
RunResult RunCommandLine(std::span<char* const> args, const char* moduleName);

// A request in memory (the browser module): the file's bytes in
// options.fileBytes, the pair in options.codePages, the output kept in the
// result.
RunResult RunRequest(const DumpOptions& options, const char* moduleName);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_PROGRAM_RUN_AUTODUMP_H_
