// autodump when a read fails part way through a file: every whole record
// that arrived is shown or compared, then the failure is told, and nothing
// is claimed about the records that never arrived.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "records/auto_record.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

class AutodumpReadErrorTest : public testing::Test {
 protected:
  void SetUp() override {
    original = ReadFileBytes(kSampleAutoDat);
    WriteFileBytes(dir / "A.DAT", original);
  }
  // autodump built so that reads of `failing` give at most 1000 bytes each
  // and the fourth fails (failing_read.cc): six AUTO.DAT records or two
  // chart records arrive whole before the failure.
  ProcessResult RunFailing(const std::string& failing, std::vector<std::string> args,
                           ProcessOptions options = ProcessOptions()) {
    options.args = std::move(args);
    options.workDir = dir.path().string();
    setenv("AUTODUMP_FAIL_READ", failing.c_str(), 1);
    setenv("AUTODUMP_FAIL_READ_AT", "4", 1);
    ProcessResult result = RunBuiltProgram(AUTODUMP_FAILING_READ_BINARY, options);
    unsetenv("AUTODUMP_FAIL_READ");
    unsetenv("AUTODUMP_FAIL_READ_AT");
    return result;
  }
  // The same, for a bash script in which "$@" starts that autodump.
  ProcessResult RunFailingScript(const std::string& failing, const std::string& at,
                                 const std::string& script) {
    ProcessOptions options;
    options.workDir = dir.path().string();
    options.args = {"-c", script, "bash"};
    for (const std::string& word : BuiltProgramCommand(AUTODUMP_FAILING_READ_BINARY)) {
      options.args.push_back(word);
    }
    setenv("AUTODUMP_FAIL_READ", failing.c_str(), 1);
    setenv("AUTODUMP_FAIL_READ_AT", at.c_str(), 1);
    ProcessResult result = RunProcess("/bin/bash", options);
    unsetenv("AUTODUMP_FAIL_READ");
    unsetenv("AUTODUMP_FAIL_READ_AT");
    return result;
  }

  TempDir dir;
  std::vector<uint8_t> original;
};

TEST_F(AutodumpReadErrorTest, DumpsShowTheRecordsThatArrivedThenTheFailure) {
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
    EXPECT_EQ(result.err,
              std::string("autodump: cannot read ") + c.file + ": Input/output error\n");
  }
  ProcessOptions fromInput;
  fromInput.input = ProcessOptions::Input::kFile;
  fromInput.inputFile = (dir / "A.DAT").string();
  const ProcessResult piped = RunFailing("-", {"--json", "-"}, fromInput);
  EXPECT_EQ(piped.exitCode, 1);
  EXPECT_EQ(Lines(piped.out).size(), 7u);  // the line that names the pair, and 6 records
  EXPECT_EQ(piped.err, "autodump: cannot read standard input: Input/output error\n");
}

// The differences in the records that arrived are told; the records after
// them are neither compared nor said to be only in the other file.
TEST_F(AutodumpReadErrorTest, DiffTellsTheDifferencesBeforeTheFailureAndIsTrouble) {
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
    EXPECT_EQ(text.err, std::string("autodump: cannot read ") + failing + ": Input/output error\n");
    const ProcessResult json = RunFailing(failing, {"--json", "--diff", "A.DAT", "B.DAT"});
    EXPECT_EQ(json.exitCode, 2) << failing;
    EXPECT_EQ(json.out, jsonLines) << failing;
  }
}

// Whether anyone reads the differences changes nothing: a read that fails
// after the first difference is trouble, and told, either way.
TEST_F(AutodumpReadErrorTest, DiffThatCannotReadIsTroubleWhetherOrNotTheOutputIsRead) {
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
    EXPECT_EQ(std::string(err.begin(), err.end()),
              "autodump: cannot read B.DAT: Input/output error\n")
        << reader;
  }
}

// The check's findings take the whole run's records: when they cannot all
// be read there are none to give, and the exit status says trouble, not
// that the run would fail.
TEST_F(AutodumpReadErrorTest, CheckThatCannotReadIsTrouble) {
  WriteFileBytes(dir / "charts.dat", ReadFileBytes(kSample));
  for (const char* form : {"--check", "--json"}) {
    std::vector<std::string> args = {"--check", "charts.dat"};
    if (std::string(form) == "--json") args.push_back(form);
    const ProcessResult result = RunFailing("charts.dat", args);
    EXPECT_EQ(result.exitCode, 2) << form;
    EXPECT_EQ(result.out, "") << form;
    EXPECT_EQ(result.err, "autodump: cannot read charts.dat: Input/output error\n") << form;
  }
}

}  // namespace
}  // namespace chart2auto
