// One end-to-end fixture for the converter, whichever build runs it (the
// Linux program, or the Windows one under Wine): a fresh working directory
// for each test, chart files cut from the sample, AUTO.DAT read back, and
// the exit code and both outputs checked together.

#ifndef CHART2AUTO_TESTS_SUPPORT_CONVERTER_FIXTURE_H_
#define CHART2AUTO_TESTS_SUPPORT_CONVERTER_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {

// Runs one build of the converter with options (args after the program's name).
using ConverterRunner = std::function<ProcessResult(const ProcessOptions&)>;

// AUTO.DAT as run writes it for the whole sample, in a directory of its own.
std::vector<uint8_t> SampleAutoDatOf(const ConverterRunner& run);

// Exit code exitCode, with nothing on standard output or standard error.
void ExpectSilent(const ProcessResult& result, int exitCode);
// Exit code 1, the failure report of className and message (its second line
// as printed) from module on standard output, nothing on standard error.
void ExpectReport(const ProcessResult& result, const std::string& className,
                  const std::string& message, const std::string& module = "chart2auto");

// One build of the converter, as the tests that every build shares run it.
struct ConverterBuild {
  std::string name;
  ConverterRunner run;
  std::string module;                // the module name that its failure reports give
  char separator;                    // between the folders of a path on its command line
  bool rootIgnoresReadOnly = false;  // run as root, it writes to read-only files
  // Its converter whose file calls fail where the environment says
  // (support/faults_from_environment.cc).
  ConverterRunner runWithFaults = nullptr;
};

// Shown for a failing case: the build's name.
inline void PrintTo(const ConverterBuild& build, std::ostream* os) {
  *os << build.name;
}

// The build under test on this machine.
ConverterBuild LinuxBuild();

class ConverterTest : public testing::Test {
 protected:
  explicit ConverterTest(ConverterRunner run = RunConverter, std::string module = "chart2auto")
      : run_(std::move(run)), module_(std::move(module)) {}

  // Runs the converter in dir with args.
  ProcessResult Convert(std::vector<std::string> args, ProcessOptions options = ProcessOptions());
  // Writes the sample cut to its first size bytes, or extended with bytes of
  // 0xA5, as name in dir; returns name.
  std::string SampleCutTo(size_t size, const std::string& name = "charts.dat");
  std::vector<uint8_t> AutoDat() const { return ReadFileBytes(dir / "AUTO.DAT"); }
  // The first `records` records of the whole sample's AUTO.DAT, as this
  // build writes it.
  std::vector<uint8_t> SampleAutoDat(size_t records = kRunCharts);
  void ExpectReport(const ProcessResult& result, const std::string& className,
                    const std::string& message) {
    chart2auto::ExpectReport(result, className, message, module_);
  }

  TempDir dir;

 private:
  ConverterRunner run_;
  std::string module_;
};

// The end-to-end cases that every build must pass (driver/run_cases.cc);
// each build's tests instantiate them with that build.
class EndToEndTest : public ConverterTest, public testing::WithParamInterface<ConverterBuild> {
 protected:
  EndToEndTest() : ConverterTest(GetParam().run, GetParam().module) {}

  // Runs the build's converter with faults in dir with args, its file calls
  // failing as the NAME=VALUE entries of `faults` say.
  ProcessResult ConvertWithFaults(std::vector<std::string> args, std::vector<std::string> faults) {
    ProcessOptions options;
    options.args = std::move(args);
    options.workDir = dir.path().string();
    options.environment = std::move(faults);
    return GetParam().runWithFaults(options);
  }
};

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_CONVERTER_FIXTURE_H_
