/*
 * Implements the shared end-to-end fixture. SampleAutoDatOf converts the whole sample in a
 * temporary directory of its own to get a reference AUTO.DAT. The Expect helpers check the exit
 * code and both outputs together. ConverterTest's methods run the stored runner with the test's
 * own directory as the working directory.
 */
#include "support/converter_fixture.h"

#include "support/report_check.h"

namespace chart2auto {

std::vector<uint8_t> SampleAutoDatOf(const ConverterRunner& run) {
  TempDir other;
  ProcessOptions options;
  options.args = {kSample.string()};
  options.workDir = other.path();
  EXPECT_EQ(run(options).exitCode, 0) << "the whole sample converts";
  return ReadFileBytes(other / "AUTO.DAT");
}

void ExpectSilent(const ProcessResult& result, int exitCode) {
  EXPECT_EQ(result.exitCode, exitCode);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

void ExpectReport(const ProcessResult& result, const std::string& className,
                  const std::string& message, const std::string& module) {
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, className, message, module));
  EXPECT_EQ(result.err, "");
}

ConverterBuild LinuxBuild() {
  // The fields, in order, are the name, the runner, the module, the path separator,
  // rootIgnoresReadOnly, and the runner of the fault-injecting binary.
  return {"Linux", RunConverter, "chart2auto", '/', false, [](const ProcessOptions& options) {
            return RunBuiltProgram(CHART2AUTO_BINARY_WITH_FAULTS, options);
          }};
}

ProcessResult ConverterTest::Convert(std::vector<std::string> args, ProcessOptions options) {
  options.args = std::move(args);
  options.workDir = dir.path();
  return run_(options);
}

std::string ConverterTest::SampleCutTo(size_t size, const std::string& name) {
  WriteSampleResized(dir / name, size);
  return name;
}

std::vector<uint8_t> ConverterTest::SampleAutoDat(size_t records) {
  std::vector<uint8_t> bytes = SampleAutoDatOf(run_);
  // resize keeps only the first `records` records, or pads with zero bytes if the sample's output
  // is shorter.
  bytes.resize(records * kAutoSize);
  return bytes;
}

}  // namespace chart2auto
