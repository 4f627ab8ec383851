// chart2auto.exe under Wine, as users run it: exit codes, AUTO.DAT and the
// exact bytes of standard output, with the chart file named on the command
// line or given on standard input.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/chart_builder.h"
#include "support/report_check.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"
#include "windows/wine_process.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

class WineRunTest : public testing::Test {
 protected:
  ProcessResult Convert(std::vector<std::string> args, ProcessOptions options = ProcessOptions()) {
    options.args = std::move(args);
    options.workDir = dir.path();
    return RunUnderWine(options);
  }
  // The sample cut to its first n bytes, or extended with bytes of 0xA5.
  std::string ChartFile(size_t size, const std::string& name = "charts.dat") {
    WriteSampleResized(dir / name, size);
    return name;
  }
  std::vector<uint8_t> AutoDat() { return ReadFileBytes(dir / "AUTO.DAT"); }
  // The first n records of the sample's AUTO.DAT as the Windows build writes it.
  std::vector<uint8_t> SampleAutoDat(size_t records = 31) {
    TempDir other;
    ProcessOptions options;
    options.args = {kSample.string()};
    options.workDir = other.path();
    EXPECT_EQ(RunUnderWine(options).exitCode, 0);
    std::vector<uint8_t> bytes = ReadFileBytes(other / "AUTO.DAT");
    bytes.resize(records * kAutoSize);
    return bytes;
  }
  void ExpectSilent(const ProcessResult& result, int exitCode) {
    EXPECT_EQ(result.exitCode, exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }
  void ExpectReport(const ProcessResult& result, const std::string& className,
                    const std::string& message) {
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(IsReport(result.out, className, message, kWindowsModule));
    EXPECT_EQ(result.err, "");
  }

  TempDir dir;
};

TEST_F(WineRunTest, CompleteRunWrites31RecordsSilently) {
  ExpectSilent(Convert({ChartFile(100 * kChartSize)}), 0);
  EXPECT_EQ(AutoDat(), SampleAutoDat());
  EXPECT_EQ(AutoDat().size(), 15004u);
}

TEST_F(WineRunTest, ShortFilesEndWithTheReportAndKeepWhatWasWritten) {
  const struct {
    size_t chartBytes;
    size_t records;
  } kCases[] = {{0, 0}, {kChartSize - 1, 0}, {10 * kChartSize, 9}, {32 * kChartSize - 1, 30}};
  const std::vector<uint8_t> expected = SampleAutoDat();
  for (const auto& c : kCases) {
    WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
    ExpectReport(Convert({ChartFile(c.chartBytes)}), "EInOutError", "Read beyond end of file.");
    EXPECT_EQ(AutoDat(),
              std::vector<uint8_t>(expected.begin(), expected.begin() + c.records * kAutoSize))
        << c.chartBytes << " bytes";
  }
}

TEST_F(WineRunTest, EveryFailureClassIsReported) {
  const struct {
    ChartRecord chart;
    std::string className;
    std::string message;
  } kCases[] = {
      {ChartBuilder().ChartType(40000).Build(), "ERangeError", "Range check error."},
      {ChartBuilder().Cusp(1, 1e300).Build(), "EOverflow", "Floating point overflow."},
      {ChartBuilder().HouseSystem(4).PointLongitude(18, std::nan("")).Build(), "EInvalidOp",
       "Invalid floating point operation."},
  };
  for (const auto& c : kCases) {
    WriteFileBytes(dir / "charts.dat", chart2auto::ChartFile(ChartRecord(), {c.chart}));
    ExpectReport(Convert({"charts.dat"}), c.className, c.message);
    EXPECT_EQ(AutoDat().size(), 0u) << c.className;
  }
}

TEST_F(WineRunTest, StandardInputGivesTheSameAsTheNamedFile) {
  const std::vector<uint8_t> expected = SampleAutoDat();

  ProcessOptions redirected;
  redirected.input = ProcessOptions::Input::kFile;
  redirected.inputFile = kSample.string();
  ExpectSilent(Convert({}, redirected), 0);
  EXPECT_EQ(AutoDat(), expected);

  // A pipe that hands over every record in two pieces.
  const std::vector<uint8_t> bytes = ReadFileBytes(kSample);
  ProcessOptions piped;
  piped.input = ProcessOptions::Input::kPipe;
  for (size_t at = 0; at < bytes.size(); at += kChartSize / 2) {
    piped.inputChunks.emplace_back(bytes.begin() + static_cast<long>(at),
                                   bytes.begin() + static_cast<long>(at + kChartSize / 2));
  }
  fs::remove(dir / "AUTO.DAT");
  ExpectSilent(Convert({}, piped), 0);
  EXPECT_EQ(AutoDat(), expected);

  // A pipe that ends inside chart 3.
  piped.inputChunks.resize(7);
  ExpectReport(Convert({}, piped), "EInOutError", "Read beyond end of file.");
  EXPECT_EQ(AutoDat(), SampleAutoDat(2));
}

TEST_F(WineRunTest, EmptyArgumentsAreSkippedAndQuotedNamesTakenWhole) {
  ChartFile(32 * kChartSize, "my charts.dat");
  ExpectSilent(Convert({"", "my charts.dat", "ignored extra argument"}), 0);
  EXPECT_EQ(AutoDat().size(), 15004u);

  fs::remove(dir / "AUTO.DAT");
  ProcessOptions fromInput;
  fromInput.input = ProcessOptions::Input::kFile;
  fromInput.inputFile = kSample.string();
  ExpectSilent(Convert({"", ""}, fromInput), 0);
  EXPECT_EQ(AutoDat().size(), 15004u);
}

TEST_F(WineRunTest, LongNameIsCutTo259Bytes) {
  const std::string folder(100, 'd');
  fs::create_directory(dir / folder);
  const std::string name = folder + "\\" + std::string(259 - folder.size() - 1, 'c');
  ASSERT_EQ(name.size(), 259u);
  fs::copy_file(kSample, dir / folder / name.substr(folder.size() + 1));
  ExpectSilent(Convert({name + "-and-more-that-no-file-has"}), 0);
  EXPECT_EQ(AutoDat().size(), 15004u);
}

TEST_F(WineRunTest, MissingOrUnopenableChartFileEndsSilentlyWithCode1) {
  WriteFileBytes(dir / "AUTO.DAT", {7, 7, 7});
  fs::create_directory(dir / "folder");
  for (const std::string& name : {std::string("no-such-file"), std::string("folder")}) {
    ExpectSilent(Convert({name}), 1);
    EXPECT_EQ(AutoDat(), (std::vector<uint8_t>{7, 7, 7})) << name;
  }
}

// The chart file is opened with reading shared only, so the system refuses
// to create AUTO.DAT over it, whatever name leads there.
TEST_F(WineRunTest, SharingRuleKeepsAutoDatFromBeingCreatedOverTheChartFile) {
  const std::vector<uint8_t> sample = ReadFileBytes(kSample);
  fs::copy_file(kSample, dir / "AUTO.DAT");
  ExpectSilent(Convert({"AUTO.DAT"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  ChartFile(sample.size(), "linked.dat");
  fs::remove(dir / "AUTO.DAT");
  fs::create_hard_link(dir / "linked.dat", dir / "AUTO.DAT");
  ExpectSilent(Convert({"linked.dat"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  fs::remove(dir / "AUTO.DAT");
  fs::create_symlink("linked.dat", dir / "AUTO.DAT");
  ExpectSilent(Convert({"linked.dat"}), 2);
  EXPECT_EQ(AutoDat(), sample);
}

TEST_F(WineRunTest, AutoDatThatCannotBeCreatedEndsSilentlyWithCode2) {
  fs::create_directory(dir / "AUTO.DAT");
  ExpectSilent(Convert({kSample.string()}), 2);
  EXPECT_TRUE(fs::is_directory(dir / "AUTO.DAT"));
}

TEST_F(WineRunTest, ReadOnlyAutoDatIsNotEmptied) {
  // Wine lets root empty a read-only file, where Windows refuses with code 5.
  if (geteuid() == 0) GTEST_SKIP() << "Wine run as root ignores the read-only bit";
  WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
  fs::permissions(dir / "AUTO.DAT", fs::perms::owner_read | fs::perms::group_read);
  ExpectSilent(Convert({kSample.string()}), 2);
  EXPECT_EQ(AutoDat(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(WineRunTest, RefusedWriteIsReportedWithTheSystemsCode) {
  fs::create_symlink("/dev/full", dir / "AUTO.DAT");
  ExpectReport(Convert({kSample.string()}), "EInOutError", "I/O error 112.");
}

TEST_F(WineRunTest, ReportWithNowhereToGoStillEndsWithCode1) {
  for (auto output : {ProcessOptions::Output::kClosed, ProcessOptions::Output::kBrokenPipe}) {
    ProcessOptions options;
    options.output = output;
    const ProcessResult result = Convert({ChartFile(5 * kChartSize)}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(AutoDat().size(), 4 * kAutoSize);
  }
}

}  // namespace
}  // namespace chart2auto
