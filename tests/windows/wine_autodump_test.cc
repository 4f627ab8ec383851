// autodump.exe under Wine, as users run it: the sample's records as table and
// JSON Lines, and the check, byte for byte as the Linux build's golden
// outputs, UTF-8 and line feeds included.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = CHART2AUTO_SOURCE_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ProcessResult RunAutodumpUnderWine(std::vector<std::string> args) {
  ProcessOptions options;
  options.args = std::move(args);
  options.args.insert(options.args.begin(), CHART2AUTO_WINDOWS_AUTODUMP);
  ProcessResult result = RunProcess(CHART2AUTO_WINE_RUN, options);
  if (result.err.find("wine client error") != std::string::npos) {
    result = RunProcess(CHART2AUTO_WINE_RUN, options);
  }
  return result;
}

TEST(WineAutodumpTest, ShowsTheSampleAsTheLinuxBuildDoes) {
  const std::string autoDat = (kSourceDir / "tests/data/sample-auto.dat").string();
  const struct {
    std::vector<std::string> args;
    const char* golden;
  } kCases[] = {
      {{autoDat}, "sample-auto.txt"},
      {{"--json", autoDat}, "sample-auto.jsonl"},
      {{"--charts", kSample.string()}, "sample-charts.txt"},
  };
  for (const auto& c : kCases) {
    const ProcessResult result = RunAutodumpUnderWine(c.args);
    EXPECT_EQ(result.exitCode, 0) << c.golden;
    EXPECT_EQ(result.err, "") << c.golden;
    EXPECT_EQ(result.out, ReadText(kSourceDir / "tests/dump/golden" / c.golden)) << c.golden;
  }
}

// The check converts in memory, with the same arithmetic on both systems.
TEST(WineAutodumpTest, ChecksAsTheLinuxBuildDoes) {
  TempDir dir;
  const std::string whole = (dir / "whole.dat").string();
  const std::string cut = (dir / "cut.dat").string();
  WriteSampleResized(whole, 32 * kChartSize);
  WriteSampleResized(cut, 10 * kChartSize + 7);
  for (const std::string& file : {whole, cut}) {
    const ProcessResult windows = RunAutodumpUnderWine({"--check", file});
    ProcessOptions options;
    options.args = {"--check", file};
    const ProcessResult native = RunProcess(CHART2AUTO_LINUX_AUTODUMP, options);
    EXPECT_EQ(windows.exitCode, native.exitCode) << file;
    EXPECT_EQ(windows.out, native.out);
    EXPECT_EQ(windows.err, "");
  }
}

TEST(WineAutodumpTest, NamesTheProjectVersion) {
  const ProcessResult result = RunAutodumpUnderWine({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "autodump " CHART2AUTO_VERSION "\n");
}

}  // namespace
}  // namespace chart2auto
