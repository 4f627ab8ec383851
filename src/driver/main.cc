// chart2auto [CHARTFILE]
//
// Converts the charts of CHARTFILE (standard input when none is named) into
// AUTO.DAT in the current directory. Silent on success; see report.h for
// the one failure report, invocation.h for what is answered instead of run,
// console_ending.h for what a console of the program's own is told.

#include "base/failure.h"
#include "driver/command_line.h"
#include "driver/console_ending.h"
#include "driver/invocation.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "platform/platform_process.h"

int main(int argc, char** argv) {
  using namespace chart2auto;
  PrepareProcess();
  OutOfMemoryFailure();  // made before the run, so that reporting exhausted memory needs none
  ChartFileName chartFileName{};
  RunEnding ending;
  ending.exitCode = RunReportingFailure(
      [&] {
        chartFileName = ChartFileArgument(PlatformCommandLine(), argc, argv);
        ending.invocation = ChooseInvocation(chartFileName.data(), ProcessSurroundings());
        return ending.invocation == Invocation::kConvert
                   ? RunConversion(chartFileName.data(), ending.autoFile)
                   : Answer(ending.invocation);
      },
      [&](const Exception& failure) {
        ending.failureReported = true;
        return ReportFailure(failure);
      });
  ending.chartFileName = chartFileName.data();
  EndInOwnConsole(ending, ProcessConsole());
  EndProcess(ending.exitCode);
}
