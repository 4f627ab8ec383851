// chart2auto [CHARTFILE]
//
// Converts the charts of CHARTFILE (standard input when none is named) into
// AUTO.DAT in the current directory. Silent on success; see report.h for
// the one failure report, invocation.h for what is answered instead of run.

#include <new>

#include "base/failure.h"
#include "driver/command_line.h"
#include "driver/invocation.h"
#include "driver/report.h"
#include "driver/run_conversion.h"
#include "platform/platform_process.h"

namespace {

// Made before the run starts, so that reporting exhausted memory needs none.
const chart2auto::EOutOfMemory outOfMemory;

}  // namespace

int main(int argc, char** argv) {
  using namespace chart2auto;
  PrepareProcess();
  int exitCode = kExitSuccess;
  try {
    const ChartFileName chartFileName = ChartFileArgument(PlatformCommandLine(), argc, argv);
    const Invocation invocation = ChooseInvocation(chartFileName.data(), ProcessSurroundings());
    exitCode = invocation == Invocation::kConvert ? RunConversion(chartFileName.data())
                                                  : Answer(invocation);
  } catch (const Exception& failure) {
    exitCode = ReportFailure(failure);
  } catch (const std::bad_alloc&) {
    exitCode = ReportFailure(outOfMemory);
  }
  EndProcess(exitCode);
}
