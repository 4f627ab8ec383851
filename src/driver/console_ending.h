// The end of a run in a console of its own: a console program started from
// Explorer, double-clicked or given a file dropped on it, has a window that
// closes as the program ends. The run then says there what became of the
// chart file and AUTO.DAT, and waits for a key. Everywhere else (a console
// that a shell shares, a script, a redirected output) nothing is added: the
// output, the exit code and AUTO.DAT are the run's own.

#ifndef CHART2AUTO_DRIVER_CONSOLE_ENDING_H_
#define CHART2AUTO_DRIVER_CONSOLE_ENDING_H_

#include <string>
#include <string_view>

#include "driver/invocation.h"
#include "driver/run_conversion.h"

namespace chart2auto {

// How a run ended.
struct RunEnding {
  const char* chartFileName = "";  // as ChartFileArgument gives it: empty for standard input
  Invocation invocation = Invocation::kConvert;
  int exitCode = kExitSuccess;
  bool failureReported = false;  // the report is on standard output
  AutoFileProgress autoFile;
};

// The console and what the end of a run asks of it. The questions are put
// in this order, each only while the answers before it leave the decision
// open.
class Console {
 public:
  // The process alone in a console that the system made for it.
  virtual bool IsItsOwn() const = 0;
  // Standard input and output both that console: nothing redirected, so
  // nobody but the person at the window reads the output.
  virtual bool HoldsStandardHandles() const = 0;
  virtual std::string FullPathName(const char* name) const = 0;
  virtual const char* ProgramName() const = 0;
  virtual void Say(std::string_view text) = 0;
  virtual void AwaitKeyPress() = 0;

 protected:
  ~Console() = default;
};

// What the console is told after the run's own output, line by line with CR
// LF: how the run ended, where that output does not say it, then how to
// close the window.
std::string EndingWords(const RunEnding& ending, const Console& console);

// In a console of the process's own that holds its standard handles, says
// the ending words and waits for a key; elsewhere does nothing. Throws
// nothing: words that cannot be made for want of memory are left out.
void EndInOwnConsole(const RunEnding& ending, Console& console) noexcept;

// The process's console.
Console& ProcessConsole();

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_CONSOLE_ENDING_H_
