/*
 * Runs a Windows program through the Wine launcher, with the program put in front of its
 * arguments, and runs it again once when Wine drops its client connection.
 */
#include "windows/wine_process.h"

namespace chart2auto {
namespace {

bool WineLostTheRun(const ProcessResult& result) {
  return result.err.find("wine client error") != std::string::npos &&
         result.err.find("Connection reset by peer") != std::string::npos;
}

}  // namespace

ProcessResult RunWindowsProgram(const std::string& program, ProcessOptions options) {
  options.args.insert(options.args.begin(), program);
  ProcessResult result = RunProcess(CHART2AUTO_WINE_RUN, options);
  // Only one retry is made, so a second lost run is returned as it is.
  if (WineLostTheRun(result)) result = RunProcess(CHART2AUTO_WINE_RUN, options);
  return result;
}

}  // namespace chart2auto
