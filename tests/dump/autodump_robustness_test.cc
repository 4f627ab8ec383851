// autodump on input that other programs or the machine make hard: a file
// larger than the memory it may use, and six-byte zeros with stray bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "records/auto_record.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

TEST(AutodumpRobustnessTest, ExhaustedMemoryEndsWithOneLineAndADocumentedCode) {
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
  if (BuiltProgramsAreEmulated()) GTEST_SKIP() << "the emulator cannot start under the limit";
  TempDir dir;
  // A chart file followed by a gigabyte of zero bytes (a sparse file).
  WriteSampleResized(dir / "charts.dat", 32 * kChartSize);
  fs::resize_file(dir / "charts.dat", 1u << 30);
  ProcessOptions options;
  options.args = {"-c", "ulimit -v 262144 && exec \"$0\" --check charts.dat", AUTODUMP_BINARY};
  options.workDir = dir.path().string();
  const ProcessResult result = RunProcess("/bin/sh", options);

  EXPECT_EQ(result.signal, 0);
  // Either the check got through in the memory it had (the sample's charts
  // convert), or it says in one line on standard error why it could not,
  // with the status of trouble.
  if (result.out.empty()) {
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "autodump: out of memory\n");
  } else {
    EXPECT_EQ(result.exitCode, 0);
  }
}

// Memory that runs out before the first byte is read, under limits from
// too small to start up to enough: --check and --diff have no answer then,
// whether the files differ or not.
TEST(AutodumpRobustnessTest, ExhaustedMemoryBeforeReadingIsTroubleForTheVerdicts) {
  if (kSanitized) GTEST_SKIP() << "AddressSanitizer cannot run under a memory limit";
  if (BuiltProgramsAreEmulated()) GTEST_SKIP() << "the emulator cannot start under the limit";
  TempDir dir;
  WriteSampleResized(dir / "charts.dat", 31 * kChartSize);
  WriteFileBytes(dir / "A.DAT", std::vector<uint8_t>(kAutoRecordSize, 0x00));
  for (const char* args :
       {"--check charts.dat", "--diff A.DAT A.DAT", "--json --diff A.DAT A.DAT"}) {
    int outOfMemory = 0;
    for (int kibibytes = 512; kibibytes <= 16384; kibibytes += 32) {
      ProcessOptions options;
      options.args = {"-c", "ulimit -v " + std::to_string(kibibytes) + " && exec \"$0\" " + args,
                      AUTODUMP_BINARY};
      options.workDir = dir.path().string();
      const ProcessResult result = RunProcess("/bin/sh", options);
      if (result.exitCode == 0) break;                          // enough memory
      if (result.err != "autodump: out of memory\n") continue;  // too little to start
      ++outOfMemory;
      EXPECT_EQ(result.exitCode, 2) << args << " under " << kibibytes << " KiB";
    }
    EXPECT_GT(outOfMemory, 0) << args << ": memory never ran out in between";
  }
}

TEST(AutodumpRobustnessTest, ZeroWithStrayBytesShowsThemInTableAndJson) {
  TempDir dir;
  std::vector<uint8_t> record(kAutoRecordSize);
  const uint8_t kStray[] = {0x00, 0x12, 0x34, 0x56, 0x78, 0x9A};
  std::copy(std::begin(kStray), std::end(kStray), record.begin() + auto_field::kJulianDay);
  record[auto_field::kCusps + 5] = 0x80;  // cusp 1: zero with the sign bit alone
  WriteFileBytes(dir / "AUTO.DAT", record);

  const ProcessResult table = RunAutodump({"AUTO.DAT"}, dir.path());
  EXPECT_EQ(table.exitCode, 0);
  const std::vector<std::string> lines = Lines(table.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[2].ends_with("  0 (bytes 00 12 34 56 78 9A)")) << lines[2];

  const ProcessResult json = RunAutodump({"--json", "AUTO.DAT"}, dir.path());
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_NE(json.out.find(R"j("cusps":["0 (bytes 00 00 00 00 00 80)",0,0,0,0,0])j"),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find(R"j("julianDay":"0 (bytes 00 12 34 56 78 9A)")j"), std::string::npos)
      << json.out;
}

}  // namespace
}  // namespace chart2auto
