// The converter as users run it: a chart file in, AUTO.DAT and an exit code
// out, and nothing printed unless a failure is reported.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/report_check.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

class RunTest : public testing::Test {
 protected:
  ProcessResult Convert(std::vector<std::string> args, ProcessOptions options = ProcessOptions()) {
    options.args = std::move(args);
    options.workDir = dir.path();
    return RunConverter(options);
  }
  // The sample cut to its first n bytes, or extended with bytes of 0xA5.
  fs::path ChartFile(size_t size, const std::string& name = "charts.dat") {
    WriteSampleResized(dir / name, size);
    return dir / name;
  }
  std::vector<uint8_t> AutoDat() { return ReadFileBytes(dir / "AUTO.DAT"); }
  // AUTO.DAT of the complete sample, as the converter writes it.
  std::vector<uint8_t> SampleAutoDat() {
    TempDir other;
    ProcessOptions options;
    options.args = {kSample.string()};
    options.workDir = other.path();
    EXPECT_EQ(RunConverter(options).exitCode, 0);
    return ReadFileBytes(other / "AUTO.DAT");
  }
  void ExpectSilent(const ProcessResult& result, int exitCode) {
    EXPECT_EQ(result.exitCode, exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }

  TempDir dir;
};

TEST_F(RunTest, CompleteRunWrites31RecordsSilently) {
  ExpectSilent(Convert({kSample.string()}), 0);
  EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 31 * kAutoSize);
  EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 15004u);
}

TEST_F(RunTest, RecordsAfterThe32ndAreNeverRead) {
  ExpectSilent(Convert({ChartFile(100 * kChartSize).string()}), 0);
  EXPECT_EQ(AutoDat(), SampleAutoDat());
}

TEST_F(RunTest, ShortFileKeepsTheRecordsBeforeItsEnd) {
  const ProcessResult result = Convert({ChartFile(10 * kChartSize).string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, "EInOutError", "Read beyond end of file."));
  EXPECT_EQ(result.err, "");
  std::vector<uint8_t> expected = SampleAutoDat();
  expected.resize(9 * kAutoSize);
  EXPECT_EQ(AutoDat(), expected);
}

TEST_F(RunTest, PartialLastRecordCountsAsMissing) {
  const ProcessResult result = Convert({ChartFile(32 * kChartSize - 1).string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, "EInOutError", "Read beyond end of file."));
  EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 30 * kAutoSize);
}

TEST_F(RunTest, FileWithoutAWholeHeaderLeavesAnEmptyAutoDat) {
  for (size_t size : {size_t{0}, kChartSize - 1}) {
    WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
    const ProcessResult result = Convert({ChartFile(size).string()});
    EXPECT_EQ(result.exitCode, 1) << size;
    EXPECT_TRUE(IsReport(result.out, "EInOutError", "Read beyond end of file.")) << size;
    EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 0u) << size;
  }
}

TEST_F(RunTest, StandardInputGivesTheSameAsTheNamedFile) {
  const std::vector<uint8_t> expected = SampleAutoDat();

  ProcessOptions redirected;
  redirected.input = ProcessOptions::Input::kFile;
  redirected.inputFile = kSample.string();
  ExpectSilent(Convert({}, redirected), 0);
  EXPECT_EQ(AutoDat(), expected);

  // A pipe that hands over the header and then every record in two pieces.
  const std::vector<uint8_t> bytes = ReadFileBytes(kSample);
  ProcessOptions piped;
  piped.input = ProcessOptions::Input::kPipe;
  for (size_t at = 0; at < bytes.size(); at += 652) {
    piped.inputChunks.emplace_back(bytes.begin() + static_cast<long>(at),
                                   bytes.begin() + static_cast<long>(at + 652));
  }
  ExpectSilent(Convert({}, piped), 0);
  EXPECT_EQ(AutoDat(), expected);
}

TEST_F(RunTest, EmptyArgumentsAreSkipped) {
  ProcessOptions fromInput;
  fromInput.input = ProcessOptions::Input::kFile;
  fromInput.inputFile = kSample.string();
  ExpectSilent(Convert({"", kSample.string(), "ignored-extra-argument"}), 0);
  EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 15004u);
  fs::remove(dir / "AUTO.DAT");
  ExpectSilent(Convert({"", ""}, fromInput), 0);
  EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 15004u);
}

TEST_F(RunTest, LongNameIsCutTo259Bytes) {
  // A relative path of exactly 259 bytes, then bytes that must be dropped.
  const std::string folder(200, 'd');
  fs::create_directory(dir / folder);
  const std::string name = folder + "/" + std::string(259 - folder.size() - 1, 'c');
  ASSERT_EQ(name.size(), 259u);
  fs::copy_file(kSample, dir / name);
  ExpectSilent(Convert({name + "-and-more-that-no-file-has"}), 0);
  EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 15004u);
}

TEST_F(RunTest, MissingOrUnopenableChartFileEndsSilentlyWithCode1) {
  WriteFileBytes(dir / "AUTO.DAT", {7, 7, 7});
  fs::create_directory(dir / "folder");
  for (const std::string& name : {std::string("no-such-file"), std::string("folder")}) {
    ExpectSilent(Convert({name}), 1);
    EXPECT_EQ(AutoDat(), (std::vector<uint8_t>{7, 7, 7})) << name;
  }
  ProcessOptions closedInput;
  closedInput.input = ProcessOptions::Input::kClosed;
  ExpectSilent(Convert({}, closedInput), 1);
  EXPECT_EQ(AutoDat(), (std::vector<uint8_t>{7, 7, 7}));
}

TEST_F(RunTest, AutoDatNeverCreatedOverTheChartFile) {
  const std::vector<uint8_t> sample = ReadFileBytes(kSample);
  const fs::path autoDat = dir / "AUTO.DAT";

  fs::copy_file(kSample, autoDat);
  ExpectSilent(Convert({"AUTO.DAT"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  ChartFile(sample.size(), "linked.dat");
  fs::remove(autoDat);
  fs::create_hard_link(dir / "linked.dat", autoDat);
  ExpectSilent(Convert({"linked.dat"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  fs::remove(autoDat);
  fs::create_symlink("linked.dat", autoDat);
  ExpectSilent(Convert({"linked.dat"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  // Standard input redirected from AUTO.DAT is held the same way.
  ProcessOptions redirected;
  redirected.input = ProcessOptions::Input::kFile;
  redirected.inputFile = (dir / "linked.dat").string();
  ExpectSilent(Convert({}, redirected), 2);
  EXPECT_EQ(AutoDat(), sample);
}

TEST_F(RunTest, AutoDatThatCannotBeWrittenEndsSilentlyWithCode2) {
  WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
  fs::permissions(dir / "AUTO.DAT", fs::perms::owner_read | fs::perms::group_read);
  ExpectSilent(Convert({kSample.string()}), 2);
  EXPECT_EQ(AutoDat(), (std::vector<uint8_t>{1, 2, 3}));

  fs::remove(dir / "AUTO.DAT");
  fs::create_directory(dir / "AUTO.DAT");
  ExpectSilent(Convert({kSample.string()}), 2);
  EXPECT_TRUE(fs::is_directory(dir / "AUTO.DAT"));
}

TEST_F(RunTest, RefusedWriteIsReportedWithThePlatformCode) {
  fs::create_symlink("/dev/full", dir / "AUTO.DAT");
  const ProcessResult result = Convert({kSample.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, "EInOutError", "I/O error 112."));
  EXPECT_EQ(result.err, "");
}

TEST_F(RunTest, ReportWithNowhereToGoStillEndsWithCode1) {
  for (auto output : {ProcessOptions::Output::kClosed, ProcessOptions::Output::kBrokenPipe}) {
    ProcessOptions options;
    options.output = output;
    const ProcessResult result = Convert({ChartFile(5 * kChartSize).string()}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), 4 * kAutoSize);
  }
}

}  // namespace
}  // namespace chart2auto
