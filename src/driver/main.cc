// chart2auto [CHARTFILE]
//
// Converts the charts of CHARTFILE (standard input when none is named) into
// AUTO.DAT in the current directory. Silent on success; see report.h for
// the one failure report.

#include "base/failure.h"
#include "driver/command_line.h"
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
        return RunConversion(chartFileName.data());
      },
      [](const Exception& failure) { return ReportFailure(failure); });
  EndProcess(exitCode);
}
