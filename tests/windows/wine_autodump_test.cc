// autodump.exe under Wine, as users run it: the sample's records as table and
// JSON Lines, and the check, byte for byte as the Linux build's golden
// outputs, UTF-8 and line feeds included; records' raw bytes through a
// pipe, every byte as it is; and reads that fail part way through a file.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dump/read_error_fixture.h"
#include "support/process.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"
#include "windows/wine_process.h"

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
      {{autoDat}, "sample-auto.stdout"},
      {{"--json", autoDat}, "sample-auto-json.stdout"},
      {{"--charts", kSample.string()}, "sample-charts.stdout"},
  };
  for (const auto& c : kCases) {
    const ProcessResult result = RunAutodumpUnderWine(c.args);
    EXPECT_EQ(result.exitCode, 0) << c.golden;
    EXPECT_EQ(result.err, "") << c.golden;
    EXPECT_EQ(result.out, ReadText(kSourceDir / "tests/cli/golden" / c.golden)) << c.golden;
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

// The same object, with the report naming the converter as it is shipped
// on each system.
TEST(WineAutodumpTest, ChecksAsJsonAsTheLinuxBuildDoes) {
  TempDir dir;
  const std::string cut = (dir / "cut.dat").string();
  WriteSampleResized(cut, 10 * kChartSize + 7);
  const ProcessResult windows = RunAutodumpUnderWine({"--check", "--json", cut});
  ProcessOptions options;
  options.args = {"--check", "--json", cut};
  std::string expected = RunProcess(CHART2AUTO_LINUX_AUTODUMP, options).out;
  const std::string linuxModule = "in module chart2auto at";
  ASSERT_NE(expected.find(linuxModule), std::string::npos) << expected;
  expected.replace(expected.find(linuxModule), linuxModule.size(), "in module chart2auto.exe at");
  EXPECT_EQ(windows.exitCode, 1);
  EXPECT_EQ(windows.out, expected);
  EXPECT_EQ(windows.err, "");
}

// Every byte value, line feeds and carriage returns among them, reaches the
// pipe as it stands in the file.
TEST(WineAutodumpTest, RawRecordsReachAPipeUntranslated) {
  TempDir dir;
  std::vector<uint8_t> file(3 * kAutoSize);
  for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 7);
  WriteFileBytes(dir / "AUTO.DAT", file);
  const ProcessResult result =
      RunAutodumpUnderWine({"--records", "1,3", "--raw", (dir / "AUTO.DAT").string()});
  std::string expected(file.begin(), file.begin() + kAutoSize);
  expected.append(file.begin() + 2 * kAutoSize, file.end());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.out == expected) << result.out.size() << " bytes";
  EXPECT_EQ(result.err, "");
}

// The read error cases that every build shares (dump/read_error_cases.cc).
AutodumpWithFaults WindowsAutodump() {
  return {"Windows",
          [](const ProcessOptions& options) {
            return RunWindowsProgram(CHART2AUTO_WINDOWS_AUTODUMP_WITH_FAULTS, options);
          },
          {CHART2AUTO_WINE_RUN, CHART2AUTO_WINDOWS_AUTODUMP_WITH_FAULTS},
          "I/O device error"};
}

INSTANTIATE_TEST_SUITE_P(Windows, AutodumpReadErrorTest, testing::Values(WindowsAutodump()));

TEST(WineAutodumpTest, NamesTheProjectVersion) {
  const ProcessResult result = RunAutodumpUnderWine({"--version"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "autodump " CHART2AUTO_VERSION "\n");
}

}  // namespace
}  // namespace chart2auto
