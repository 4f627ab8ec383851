// Runs the Windows build of the converter under Wine, from the Linux side, as
// a user would run chart2auto.exe: the same options and results as the Linux
// harness (support/process.h).

#ifndef CHART2AUTO_TESTS_WINDOWS_WINE_PROCESS_H_
#define CHART2AUTO_TESTS_WINDOWS_WINE_PROCESS_H_

#include <string>
#include <utility>

#include "support/converter_fixture.h"
#include "support/process.h"

namespace chart2auto {

// The module name that the Windows build's reports give.
inline const std::string kWindowsModule = "chart2auto.exe";

// Runs a Windows program with options.args through tools/wine-run. A run that
// Wine itself lost ("wine client error", connection reset) is repeated once.
ProcessResult RunWindowsProgram(const std::string& program, ProcessOptions options);

// Runs chart2auto.exe so.
inline ProcessResult RunUnderWine(ProcessOptions options) {
  return RunWindowsProgram(CHART2AUTO_WINDOWS_EXE, std::move(options));
}

// The Windows build, for the cases that every build shares.
inline ConverterBuild WindowsBuild() {
  // Wine lets root empty a read-only file, where Windows refuses with code 5.
  return {"Windows", RunUnderWine, kWindowsModule, '\\', true, [](const ProcessOptions& options) {
            return RunWindowsProgram(CHART2AUTO_WINDOWS_EXE_WITH_FAULTS, options);
          }};
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_WINDOWS_WINE_PROCESS_H_
