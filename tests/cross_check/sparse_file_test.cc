// autodump and the converter on files larger than 4 GiB: every build, the
// 32-bit ones too, reaches the records past 4 GiB, numbers them and reports
// the bytes after the last whole record as this machine's 64-bit build does.
// The files are sparse, holes but for a few records, and every run selects
// records near the end, so that neither the disk nor the time grows with
// their size.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "cross_check/converter_builds.h"
#include "dump/autodump_runner.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t k4GiB = uint64_t{1} << 32;
// A little over 1 MiB past 4 GiB, and a whole number of neither record.
constexpr uint64_t kBigSize = k4GiB + (1 << 20) + 100;
static_assert(kBigSize % kAutoSize != 0 && kBigSize % kChartSize != 0);

// The records that hold byte 2^32, and the last whole ones: AUTO.DAT's
// records are numbered from 1, a chart file's from 0 (the header).
constexpr uint64_t kAutoAcross = k4GiB / kAutoSize + 1;
constexpr uint64_t kLastAuto = kBigSize / kAutoSize;
constexpr uint64_t kChartAcross = k4GiB / kChartSize;
constexpr uint64_t kLastChart = kBigSize / kChartSize - 1;

// The table, JSON Lines and CSV.
const std::string kFormats[] = {"", "--json", "--csv"};

std::vector<std::string> WithFormat(const std::string& format, std::vector<std::string> args) {
  if (!format.empty()) args.insert(args.begin(), format);
  return args;
}

std::vector<uint8_t> RecordOf(const fs::path& file, size_t index, size_t size) {
  const std::vector<uint8_t> bytes = ReadFileBytes(file);
  return {bytes.begin() + index * size, bytes.begin() + (index + 1) * size};
}

// A sparse file of kBigSize bytes, zero but for the records at their offsets.
void WriteSparseFile(const fs::path& path,
                     const std::vector<std::pair<uint64_t, std::vector<uint8_t>>>& records) {
  { std::ofstream create(path, std::ios::binary); }
  fs::resize_file(path, kBigSize);
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  for (const auto& [offset, bytes] : records) {
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  ASSERT_TRUE(file.good()) << path;
}

class SparseFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(autodumps.size(), 2u) << "no other build to compare with";
    // AUTO.DAT: the sample's records 1 and 2 across 2^32 and last; in the
    // other file record 3 across 2^32.
    WriteSparseFile(autoDat,
                    {{(kAutoAcross - 1) * kAutoSize, RecordOf(kSampleAutoDat, 0, kAutoSize)},
                     {(kLastAuto - 1) * kAutoSize, RecordOf(kSampleAutoDat, 1, kAutoSize)}});
    WriteSparseFile(otherAutoDat,
                    {{(kAutoAcross - 1) * kAutoSize, RecordOf(kSampleAutoDat, 2, kAutoSize)},
                     {(kLastAuto - 1) * kAutoSize, RecordOf(kSampleAutoDat, 1, kAutoSize)}});
    // Charts: the sample's header first, chart 1 across 2^32, chart 2 last.
    WriteSparseFile(charts, {{0, RecordOf(kSample, 0, kChartSize)},
                             {kChartAcross * kChartSize, RecordOf(kSample, 1, kChartSize)},
                             {kLastChart * kChartSize, RecordOf(kSample, 2, kChartSize)}});
  }

  // Runs autodump with args in every build, expects every result to equal
  // the first build's, and returns that.
  ProcessResult ExpectTheSameFromEach(const std::vector<std::string>& args) {
    std::vector<ProcessResult> results;
    for (const AutodumpBuild& build : autodumps) {
      ProcessOptions options;
      options.args = args;
      options.workDir = dir.path();
      results.push_back(build.run(options));
    }
    for (size_t i = 1; i < results.size(); ++i) {
      const std::string against = autodumps[i].name + " build against " + autodumps[0].name +
                                  " build, autodump " + testing::PrintToString(args);
      EXPECT_EQ(results[i].exitCode, results[0].exitCode) << against;
      EXPECT_TRUE(SameLines(results[i].out, results[0].out)) << against;
      EXPECT_EQ(results[i].err, results[0].err) << against;
    }
    return results[0];
  }

  std::string Remainder(const fs::path& file, uint64_t bytes) const {
    return "autodump: " + file.string() + ": the last " + std::to_string(bytes) +
           " bytes do not make a whole record\n";
  }

  const std::vector<AutodumpBuild> autodumps = AutodumpBuildsToCrossCheck();
  TempDir dir;
  const fs::path autoDat = dir / "big-auto.dat";
  const fs::path otherAutoDat = dir / "big-other.dat";
  const fs::path charts = dir / "big-charts.dat";
};

TEST_F(SparseFileTest, AutoDatRecordsPast4GiBAreShownInEveryFormat) {
  const std::string around =
      std::to_string(kAutoAcross - 1) + "-" + std::to_string(kAutoAcross + 1);
  for (const std::string& format : kFormats) {
    const ProcessResult result =
        ExpectTheSameFromEach(WithFormat(format, {"--records", around, autoDat.string()}));
    EXPECT_EQ(result.exitCode, 0) << format;
    EXPECT_EQ(result.err, "") << format;
    EXPECT_NE(result.out.find(std::to_string(kAutoAcross)), std::string::npos) << format;
    EXPECT_NE(result.out.find("Anna Müller"), std::string::npos) << format;
  }
  const ProcessResult tail =
      ExpectTheSameFromEach({"--records", std::to_string(kLastAuto) + "-", autoDat.string()});
  EXPECT_NE(tail.out.find(std::to_string(kLastAuto)), std::string::npos);
  EXPECT_NE(tail.out.find("Jürgen Groß"), std::string::npos);
  EXPECT_EQ(tail.err, Remainder(autoDat, kBigSize % kAutoSize));
}

TEST_F(SparseFileTest, ChartRecordsPast4GiBAreShownInEveryFormat) {
  const std::string across = std::to_string(kChartAcross);
  for (const std::string& format : kFormats) {
    const ProcessResult result = ExpectTheSameFromEach(
        WithFormat(format, {"--charts", "--records", "0," + across, charts.string()}));
    EXPECT_EQ(result.exitCode, 0) << format;
    EXPECT_NE(result.out.find(across), std::string::npos) << format;
    EXPECT_NE(result.out.find("Anna Müller"), std::string::npos) << format;
  }
  const ProcessResult tail = ExpectTheSameFromEach(
      {"--charts", "--records", std::to_string(kLastChart) + "-", charts.string()});
  EXPECT_NE(tail.out.find("Jürgen Groß"), std::string::npos);
  EXPECT_EQ(tail.err, Remainder(charts, kBigSize % kChartSize));
}

TEST_F(SparseFileTest, DiffAndCheckReadTheRecordsPast4GiB) {
  const std::string from = std::to_string(kAutoAcross) + "-";
  for (const char* format : {"", "--json"}) {
    const ProcessResult diff = ExpectTheSameFromEach(
        WithFormat(format, {"--diff", "--records", from, autoDat.string(), otherAutoDat.string()}));
    EXPECT_EQ(diff.exitCode, 1) << format;
    EXPECT_NE(diff.out.find(std::to_string(kAutoAcross)), std::string::npos) << format;
  }
  const ProcessResult check = ExpectTheSameFromEach({"--check", charts.string()});
  EXPECT_EQ(check.err, "");
}

TEST_F(SparseFileTest, ConverterReadsAChartFileLargerThan4GiB) {
  const std::vector<ConverterBuild> builds = BuildsToCrossCheck();
  std::vector<uint8_t> first;
  for (const ConverterBuild& build : builds) {
    TempDir work;
    ProcessOptions options;
    options.args = {charts.string()};
    options.workDir = work.path();
    const ProcessResult run = build.run(options);
    EXPECT_EQ(run.exitCode, 0) << build.name;
    EXPECT_EQ(run.out, "") << build.name;
    const std::vector<uint8_t> autoDat = ReadFileBytes(work / "AUTO.DAT");
    EXPECT_EQ(autoDat.size(), kRunCharts * kAutoSize) << build.name;
    if (first.empty()) first = autoDat;
    EXPECT_EQ(autoDat, first) << build.name << " build against " << builds[0].name << " build";
  }
}

}  // namespace
}  // namespace chart2auto
