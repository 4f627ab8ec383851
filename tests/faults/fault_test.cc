// Faults that a user's machine throws at a run: a disk that fills up, a
// standard input or output that is closed or breaks, a chart file that
// shrinks or cannot be read. Each ends with its own exit code, and every
// record converted before the fault stays in AUTO.DAT exactly as a complete
// run writes it.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/chart_record.h"
#include "support/converter_fixture.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class FaultTest : public ConverterTest {
 protected:
  // AUTO.DAT of a complete run on the sample, made once.
  static void SetUpTestSuite() {
    completeAutoDat = new Bytes(SampleAutoDatOf(RunConverter));
    ASSERT_EQ(completeAutoDat->size(), kRunCharts * kAutoSize);
  }
  static void TearDownTestSuite() { delete completeAutoDat; }

  ProcessResult ConvertSample(const ProcessOptions& options = ProcessOptions()) {
    return Convert({kSample.string()}, options);
  }
  // The first `size` bytes of the complete run's AUTO.DAT.
  static Bytes CompleteUpTo(size_t size) {
    return Bytes(completeAutoDat->begin(), completeAutoDat->begin() + static_cast<long>(size));
  }

  static Bytes* completeAutoDat;
};

Bytes* FaultTest::completeAutoDat = nullptr;

TEST_F(FaultTest, DiskFillingUpKeepsWhatWasWritten) {
  const struct {
    long limit;          // the file size that AUTO.DAT may reach
    const char* report;  // second line; empty for a complete run
  } kCases[] = {
      {0, "I/O error 223."},                 // the first record is refused outright
      {4 * kAutoSize + 100, "Disk full."},   // record 5 accepted in part
      {10 * kAutoSize, "I/O error 223."},    // full at a record boundary
      {30 * kAutoSize + 483, "Disk full."},  // the last record short by one byte
      {31 * kAutoSize, ""},                  // exactly enough room
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit);
    ProcessOptions options;
    options.fileSizeLimit = c.limit;
    const ProcessResult result = ConvertSample(options);
    if (*c.report == 0) {
      ExpectSilent(result, 0);
    } else {
      EXPECT_EQ(result.signal, 0);
      ExpectReport(result, "EInOutError", c.report);
    }
    EXPECT_EQ(AutoDat(), CompleteUpTo(static_cast<size_t>(c.limit)));
  }
}

TEST_F(FaultTest, ClosedStandardInputIsAChartFileThatCannotBeOpened) {
  WriteFileBytes(dir / "AUTO.DAT", *completeAutoDat);
  ProcessOptions options;
  options.input = ProcessOptions::Input::kClosed;
  ExpectSilent(Convert({}, options), 1);
  EXPECT_EQ(AutoDat(), *completeAutoDat);
}

TEST_F(FaultTest, ClosedStandardHandlesDoNotDisturbANamedChartFile) {
  ProcessOptions options;
  options.input = ProcessOptions::Input::kClosed;
  options.output = ProcessOptions::Output::kClosed;
  ExpectSilent(ConvertSample(options), 0);
  EXPECT_EQ(AutoDat(), *completeAutoDat);
}

TEST_F(FaultTest, ProducerThatStopsMidRecordKeepsTheRecordsBeforeIt) {
  // Header and charts 1..5 whole, then half of chart 6, then the pipe closes.
  const Bytes sample = ReadFileBytes(kSample);
  ProcessOptions options;
  options.input = ProcessOptions::Input::kPipe;
  options.inputChunks = {std::string(sample.begin(), sample.begin() + 6 * kChartSize),
                         std::string(sample.begin() + 6 * kChartSize,
                                     sample.begin() + 6 * kChartSize + kChartSize / 2)};
  ExpectReport(Convert({}, options), "EInOutError", "Read beyond end of file.");
  EXPECT_EQ(AutoDat(), CompleteUpTo(5 * kAutoSize));
}

TEST_F(FaultTest, ReportLostToAClosedOrBrokenOutputStillEndsWithCode1) {
  // Chart 8 fails its conversion; a file cut within chart 13 ends the run there.
  Bytes failing = ReadFileBytes(kSample);
  failing[8 * kChartSize + chart_field::kChartType + 2] = 0x01;  // chartType + 65536
  WriteFileBytes(dir / "failing.dat", failing);
  const struct {
    std::string chartFile;
    size_t recordsKept;
  } kCases[] = {{"failing.dat", 7}, {SampleCutTo(13 * kChartSize + 9), 12}};
  for (auto output : {ProcessOptions::Output::kClosed, ProcessOptions::Output::kBrokenPipe}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.chartFile +
                   (output == ProcessOptions::Output::kClosed ? " closed" : " broken"));
      ProcessOptions options;
      options.output = output;
      const ProcessResult result = Convert({c.chartFile}, options);
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.signal, 0);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(AutoDat(), CompleteUpTo(c.recordsKept * kAutoSize));
    }
  }
}

TEST_F(FaultTest, ChartFileThatShrankSinceTheLastRunKeepsItsRemainingRecords) {
  const std::string charts = SampleCutTo(32 * kChartSize);
  ASSERT_EQ(Convert({charts}).exitCode, 0);
  ASSERT_EQ(AutoDat(), *completeAutoDat);

  fs::resize_file(dir / charts, 12 * kChartSize + kChartSize / 3);
  ExpectReport(Convert({charts}), "EInOutError", "Read beyond end of file.");
  EXPECT_EQ(AutoDat(), CompleteUpTo(11 * kAutoSize));
}

// Runs the converter as an unprivileged user: as itself when it is not
// root, otherwise as nobody, through setpriv, from a copy in the work
// folder, since nobody may not reach the build's folders.
class UnreadableChartFileTest : public FaultTest {
 protected:
  void SetUp() override {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || access(kSetpriv, X_OK) != 0) {
      GTEST_SKIP() << "running as root without a user nobody or setpriv to drop to";
    }
    dropTo = {"--reuid=" + std::to_string(nobody->pw_uid),
              "--regid=" + std::to_string(nobody->pw_gid), "--clear-groups", "--"};
    const fs::path program = dir / "chart2auto";
    fs::copy_file(CHART2AUTO_BINARY, program);
    for (const std::string& word : BuiltProgramCommand(program.string())) dropTo.push_back(word);
  }
  ProcessResult ConvertUnprivileged(const std::string& chartFile) {
    fs::permissions(dir.path(), fs::perms::all);
    ProcessOptions options;
    options.workDir = dir.path();
    options.args = dropTo;
    options.args.push_back(chartFile);
    if (dropTo.empty()) return RunConverter(options);
    return RunProcess(kSetpriv, options);
  }

  static constexpr const char* kSetpriv = "/usr/bin/setpriv";
  std::vector<std::string> dropTo;
};

TEST_F(UnreadableChartFileTest, EndsSilentlyWithCode1AndLeavesAutoDatAlone) {
  fs::copy_file(kSample, dir / "charts.dat");
  fs::permissions(dir / "charts.dat", fs::perms::all);
  ProcessResult result = ConvertUnprivileged("charts.dat");
  ASSERT_EQ(result.exitCode, 0) << "the readable file converts for the same user";
  ASSERT_EQ(AutoDat(), *completeAutoDat);

  fs::permissions(dir / "charts.dat", fs::perms::owner_write);
  ExpectSilent(ConvertUnprivileged("charts.dat"), 1);
  EXPECT_EQ(AutoDat(), *completeAutoDat);
}

}  // namespace
}  // namespace chart2auto
