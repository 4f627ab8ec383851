// chart2auto [CHARTFILE]
//
// Converts the charts of CHARTFILE (standard input when none is named) into
// AUTO.DAT in the current directory. Silent on success; see report.h for
// the one failure report, invocation.h for what is answered instead of run.

#include "base/failure.h"
#include "driver/command_line.h"
#include "driver/invocation.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "platform/platform_process.h"

int main(int argc, char** argv) {
  using namespace chart2auto;
  PrepareProcess();
  OutOfMemoryFailure();  // made before the run, so that reporting exhausted memory needs none
  const int exitCode = RunReportingFailure(
      [&] {
        const ChartFileName chartFileName = ChartFileArgument(PlatformCommandLine(), argc, argv);
        const Invocation invocation = ChooseInvocation(chartFileName.data(), ProcessSurroundings());
        return invocation == Invocation::kConvert ? RunConversion(chartFileName.data())
                                                  : Answer(invocation);
      },
      [](const Exception& failure) { return ReportFailure(failure); });
  EndProcess(exitCode);
}
