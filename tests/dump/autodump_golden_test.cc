// autodump on the bundled sample, against golden outputs kept in golden/.
// Their values were checked by hand against the record layouts; after a
// deliberate change of the output, regenerate them with the commands in
// golden/README.md and check again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "autodump_runner.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

std::string Golden(const std::string& name) {
  std::ifstream in(fs::path(AUTODUMP_GOLDEN_DIR) / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AutodumpGoldenTest : public testing::Test {
 protected:
  void SetUp() override {
    ProcessOptions options;
    options.args = {kSample.string()};
    options.workDir = dir.path().string();
    ASSERT_EQ(RunConverter(options).exitCode, 0);
  }
  void ExpectGolden(std::vector<std::string> args, const std::string& golden) {
    const ProcessResult result = RunAutodump(std::move(args), dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(SameLines(result.out, Golden(golden))) << golden;
  }

  TempDir dir;
};

TEST_F(AutodumpGoldenTest, SampleAutoDatAsTable) {
  ExpectGolden({"AUTO.DAT"}, "sample-auto.txt");
}

TEST_F(AutodumpGoldenTest, SampleAutoDatAsJsonLines) {
  ExpectGolden({"--json", "AUTO.DAT"}, "sample-auto.jsonl");
}

// The CSV golden is read back by a CSV parser in csv_reads_back.py.
TEST_F(AutodumpGoldenTest, SampleAutoDatAsCsv) {
  ExpectGolden({"--csv", "AUTO.DAT"}, "sample-auto.csv");
}

TEST_F(AutodumpGoldenTest, SampleChartFileAsTable) {
  ExpectGolden({"--charts", kSample.string()}, "sample-charts.txt");
}

}  // namespace
}  // namespace chart2auto
