// The one failure report: two lines on standard output, then exit code 1.
//
//   Exception <class> in module <file> at <8 hex digits>.\n<message>.\r\n
//
// The full stop after the message is left out when the message is empty or
// already ends with one. Control bytes in the file name are shown as '?', so
// the report is always exactly these two lines.

#ifndef CHART2AUTO_DRIVER_REPORT_H_
#define CHART2AUTO_DRIVER_REPORT_H_

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>

#include "base/exit_codes.h"
#include "base/failure.h"

namespace chart2auto {

// What the report puts after the message: a full stop, or nothing when the
// message is empty or already ends with one.
const char* MessageEnding(const char* message);

// Writes the report text with its final CR LF into out, cut to out's size.
// Returns the number of bytes written. Allocates nothing.
size_t FormatReport(const char* className, const char* moduleName, uintptr_t moduleOffset,
                    const char* message, std::span<char> out);

// Writes the report of failure to standard output and returns the exit
// code 1. Allocates nothing, so it also reports exhausted memory.
int ReportFailure(const Exception& failure);

// The failure reported when memory runs out; making it takes none.
const Exception& OutOfMemoryFailure();

// Runs run(), which returns an exit code. A failure it throws, exhausted
// memory included, goes to report(failure), which returns the exit code
// instead: the one catch of the console converter and of the browser module.
template <class Run, class Report>
int RunReportingFailure(Run&& run, Report&& report) {
  try {
    return run();
  } catch (const Exception& failure) {
    return report(failure);
  } catch (const std::bad_alloc&) {
    return report(OutOfMemoryFailure());
  }
}

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_REPORT_H_
