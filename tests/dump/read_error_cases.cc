// autodump when a read fails part way through a file: every whole record
// that arrived is shown or compared, then the failure is told, and nothing
// is claimed about the records that never arrived. Each build's tests
// instantiate these cases (autodump_read_error_test.cc for the Linux build,
// windows/wine_autodump_test.cc for the Windows build under Wine).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autodump_runner.h"
#include "dump/read_error_fixture.h"
#include "records/auto_record.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {

void AutodumpReadErrorTest::SetUp() {
  original = ReadFileBytes(kSampleAutoDat);
  WriteFileBytes(dir / "A.DAT", original);
}

ProcessResult AutodumpReadErrorTest::RunFailing(const std::string& failing,
                                                std::vector<std::string> args,
                                                ProcessOptions options) {
  options.args = std::move(args);
  options.workDir = dir.path().string();
  options.environment = {"CHART2AUTO_FAIL_READ=" + failing, "CHART2AUTO_FAIL_READ_AT=4"};
  return GetParam().run(options);
}

ProcessResult AutodumpReadErrorTest::RunFailingScript(const std::string& failing,
                                                      const std::string& at,
                                                      const std::string& script) {
  ProcessOptions options;
  options.workDir = dir.path().string();
  options.args = {"-c", script, "bash"};
  options.args.insert(options.args.end(), GetParam().command.begin(), GetParam().command.end());
  options.environment = {"CHART2AUTO_FAIL_READ=" + failing, "CHART2AUTO_FAIL_READ_AT=" + at};
  return RunProcess("/bin/bash", options);
}

std::string AutodumpReadErrorTest::CannotRead(const std::string& name) const {
  return "autodump: cannot read " + name + ": " + GetParam().ioErrorText + "\n";
}

namespace {

TEST_P(AutodumpReadErrorTest, DumpsShowTheRecordsThatArrivedThenTheFailure) {
  WriteFileBytes(dir / "charts.dat", ReadFileBytes(kSample));
  const struct {
    std::vector<std::string> form;
    const char* arrived;  // the records that arrive whole
    const char* file;
  } kCases[] = {
      {{}, "1-6", "A.DAT"},
      {{"--json"}, "1-6", "A.DAT"},
      {{"--csv"}, "1-6", "A.DAT"},
      {{"--charts"}, "0-1", "charts.dat"},
  };
  for (const auto& c : kCases) {
    std::vector<std::string> args = c.form;
    args.push_back(c.file);
    std::vector<std::string> arrived = c.form;
    arrived.insert(arrived.end(), {"--records", c.arrived, c.file});
    const ProcessResult result = RunFailing(c.file, args);
    EXPECT_EQ(result.exitCode, 1) << testing::PrintToString(args);
    EXPECT_TRUE(SameLines(result.out, RunAutodump(arrived, dir.path()).out))
        << testing::PrintToString(args);
    EXPECT_EQ(result.err, CannotRead(c.file));
  }
  ProcessOptions fromInput;
  fromInput.input = ProcessOptions::Input::kFile;
  fromInput.inputFile = (dir / "A.DAT").string();
  const ProcessResult piped = RunFailing("-", {"--json", "-"}, fromInput);
  EXPECT_EQ(piped.exitCode, 1);
  EXPECT_EQ(Lines(piped.out).size(), 7u);  // the line that names the pair, and 6 records
  EXPECT_EQ(piped.err, CannotRead("standard input"));
}

// The differences in the records that arrived are told; the records after
// them are neither compared nor said to be only in the other file.
TEST_P(AutodumpReadErrorTest, DiffTellsTheDifferencesBeforeTheFailureAndIsTrouble) {
  std::vector<uint8_t> b = original;
  b[2 * kAutoRecordSize + auto_field::kChartType] ^= 0x01;  // record 3: 2 becomes 3
  WriteFileBytes(dir / "B.DAT", b);
  // After the line that names the pair, put together by appending, which
  // GCC 12 does not mistake for an overflow.
  std::string textLines = kUsAutoPagesLine;
  textLines += "\nrecord 3, chartType: 2 | 3  (bytes 0200 | 0300)\n";
  std::string jsonLines = kUsJsonPagesLine;
  jsonLines +=
      "\n{\"record\":3,\"field\":\"chartType\",\"a\":2,\"b\":3,\"aHex\":\"0200\",\"bHex\":\"0300\"}"
      "\n";
  for (const char* failing : {"A.DAT", "B.DAT"}) {
    const ProcessResult text = RunFailing(failing, {"--diff", "A.DAT", "B.DAT"});
    EXPECT_EQ(text.exitCode, 2) << failing;
    EXPECT_EQ(text.out, textLines) << failing;
    EXPECT_EQ(text.err, CannotRead(failing));
    const ProcessResult json = RunFailing(failing, {"--json", "--diff", "A.DAT", "B.DAT"});
    EXPECT_EQ(json.exitCode, 2) << failing;
    EXPECT_EQ(json.out, jsonLines) << failing;
  }
}

// Whether anyone reads the differences changes nothing: a read that fails
// after the first difference is trouble, and told, either way.
TEST_P(AutodumpReadErrorTest, DiffThatCannotReadIsTroubleWhetherOrNotTheOutputIsRead) {
  // Every field of every record differs, so that the differences fill the
  // output many times over before the hundredth read fails.
  WriteFileBytes(dir / "A.DAT", std::vector<uint8_t>(300 * kAutoRecordSize, 0x00));
  WriteFileBytes(dir / "B.DAT", std::vector<uint8_t>(300 * kAutoRecordSize, 0x41));
  for (const char* reader : {">/dev/null", "| head -c1 >/dev/null"}) {
    const ProcessResult result = RunFailingScript(
        "B.DAT", "100",
        std::string("\"$@\" --diff A.DAT B.DAT 2>err.txt ") + reader + "; echo ${PIPESTATUS[0]}");
    EXPECT_EQ(result.out, "2\n") << reader;
    const std::vector<uint8_t> err = ReadFileBytes(dir / "err.txt");
    EXPECT_EQ(std::string(err.begin(), err.end()), CannotRead("B.DAT")) << reader;
  }
}

// The check's findings take the whole run's records: when they cannot all
// be read there are none to give, and the exit status says trouble, not
// that the run would fail.
TEST_P(AutodumpReadErrorTest, CheckThatCannotReadIsTrouble) {
  WriteFileBytes(dir / "charts.dat", ReadFileBytes(kSample));
  for (const char* form : {"--check", "--json"}) {
    std::vector<std::string> args = {"--check", "charts.dat"};
    if (std::string(form) == "--json") args.push_back(form);
    const ProcessResult result = RunFailing("charts.dat", args);
    EXPECT_EQ(result.exitCode, 2) << form;
    EXPECT_EQ(result.out, "") << form;
    EXPECT_EQ(result.err, CannotRead("charts.dat")) << form;
  }
}

}  // namespace
}  // namespace chart2auto
