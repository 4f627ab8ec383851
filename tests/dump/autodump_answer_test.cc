// --check and --diff answer with their exit status, as cmp does: 0 and 1
// are the answer, 2 is trouble. A reader of the output that goes away does
// not turn the answer around, and any other failed write is trouble.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

class AutodumpAnswerTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteSampleResized(dir / "converts.dat", 32 * kChartSize);
    WriteSampleResized(dir / "fails.dat", 10 * kChartSize + 7);  // chart 10 is cut
    // Every record differs in many fields: megabytes of differences.
    WriteFileBytes(dir / "A.DAT", std::vector<uint8_t>(20000 * kAutoSize, 0x41));
    WriteFileBytes(dir / "B.DAT", std::vector<uint8_t>(20000 * kAutoSize, 0x42));
  }
  // The exit status and standard error of autodump with args, its output
  // sent where `to` says (a shell redirection or pipe).
  ProcessResult RunTo(const std::string& args, const std::string& to) {
    return RunScriptWithAutodump(
        "\"$@\" " + args + " 2>err.txt " + to + "; echo ${PIPESTATUS[0]}; cat err.txt", dir.path());
  }

  TempDir dir;
};

struct AnswerCase {
  const char* args;
  const char* answer;  // the exit status printed, then standard error
  bool writes;         // whether the answer comes with output
};

const AnswerCase kAnswers[] = {
    {"--check converts.dat", "0\n", true}, {"--check --json converts.dat", "0\n", true},
    {"--check fails.dat", "1\n", true},    {"--check --json fails.dat", "1\n", true},
    {"--diff A.DAT A.DAT", "0\n", true},   {"--json --diff A.DAT A.DAT", "0\n", false},
    {"--diff A.DAT B.DAT", "1\n", true},   {"--json --diff A.DAT B.DAT", "1\n", true},
};

// A pipe whose reader has gone before anything is written: the shell opens
// a FIFO for reading and writing, then for writing, then closes the first.
constexpr char kGoneReader[] = "exec 3<>gone 4>gone 3<&-; ";

TEST_F(AutodumpAnswerTest, AReaderThatGoesAwayLeavesTheAnswer) {
  ASSERT_EQ(RunScriptWithAutodump("mkfifo gone", dir.path()).exitCode, 0);
  for (const AnswerCase& c : kAnswers) {
    EXPECT_EQ(RunTo(c.args, "| head -c 1 >/dev/null").out, c.answer) << c.args;
    std::string script = kGoneReader;
    script.append("\"$@\" ").append(c.args).append(" 2>err.txt >&4; echo $?; cat err.txt");
    const ProcessResult gone = RunScriptWithAutodump(script, dir.path());
    EXPECT_EQ(gone.out, c.answer) << c.args;
  }
}

TEST_F(AutodumpAnswerTest, AnyOtherFailedWriteIsTrouble) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const AnswerCase& c : kAnswers) {
    EXPECT_EQ(
        RunTo(c.args, ">/dev/full").out,
        c.writes ? "2\nautodump: writing standard output: No space left on device\n" : c.answer)
        << c.args;
  }
}

}  // namespace
}  // namespace chart2auto
