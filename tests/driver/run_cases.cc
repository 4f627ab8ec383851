// The converter as users run it, the same for every build: a chart file in,
// AUTO.DAT and an exit code out, and nothing printed unless a failure is
// reported. Each build's tests instantiate these cases (run_test.cc for the
// Linux build, windows/wine_run_test.cc for the Windows build under Wine).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/chart_builder.h"
#include "support/converter_fixture.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

TEST_P(EndToEndTest, CompleteRunWrites31RecordsSilently) {
  ExpectSilent(Convert({kSample.string()}), 0);
  EXPECT_EQ(AutoDat().size(), kRunCharts * kAutoSize);
  EXPECT_EQ(AutoDat().size(), 15004u);
}

TEST_P(EndToEndTest, RecordsAfterThe32ndAreNeverRead) {
  ExpectSilent(Convert({SampleCutTo(100 * kChartSize)}), 0);
  EXPECT_EQ(AutoDat(), SampleAutoDat());
}

TEST_P(EndToEndTest, ShortFilesEndWithTheReportAndKeepWhatWasWritten) {
  const struct {
    size_t chartBytes;
    size_t records;
  } kCases[] = {{0, 0}, {kChartSize - 1, 0}, {10 * kChartSize, 9}, {32 * kChartSize - 1, 30}};
  const Bytes expected = SampleAutoDat();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.chartBytes << " bytes");
    WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
    ExpectReport(Convert({SampleCutTo(c.chartBytes)}), "EInOutError", "Read beyond end of file.");
    EXPECT_EQ(AutoDat(), Bytes(expected.begin(), expected.begin() + c.records * kAutoSize));
  }
}

TEST_P(EndToEndTest, EveryFailureClassIsReported) {
  const struct {
    ChartRecord chart;
    std::string className;
    std::string message;
  } kCases[] = {
      {ChartBuilder().ChartType(40000).Build(), "ERangeError", "Range check error."},
      {ChartBuilder().Cusp(1, 1e300).Build(), "EOverflow", "Floating point overflow."},
      {ChartBuilder()
           .HouseSystem(house_system::kCusp4OppositeMidheaven)
           .Midheaven(std::nan(""))
           .Build(),
       "EInvalidOp", "Invalid floating point operation."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.className);
    WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), {c.chart}));
    ExpectReport(Convert({"charts.dat"}), c.className, c.message);
    EXPECT_EQ(AutoDat().size(), 0u);
  }
}

TEST_P(EndToEndTest, StandardInputGivesTheSameAsTheNamedFile) {
  const Bytes expected = SampleAutoDat();

  ProcessOptions redirected;
  redirected.input = ProcessOptions::Input::kFile;
  redirected.inputFile = kSample.string();
  ExpectSilent(Convert({}, redirected), 0);
  EXPECT_EQ(AutoDat(), expected);

  // A pipe that hands over the header and then every record in two pieces.
  const Bytes bytes = ReadFileBytes(kSample);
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

// What the converter says to a person rather than a program: one line of
// usage on standard error, byte for byte the same on every build.
const std::string kUsageLine =
    "usage: chart2auto CHARTFILE, or chart2auto < CHARTFILE; writes AUTO.DAT here\n";

// The longest line of text, in bytes, its line end left out.
size_t WidestLine(const std::string& text) {
  size_t widest = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    widest = std::max(widest, end - start - (end > start && text[end - 1] == '\r' ? 1 : 0));
    start = end + 1;
  }
  return widest;
}

// No chart records can be typed: with no chart file named and a terminal or
// console as standard input, the run ends as for a chart file that cannot be
// opened, and AUTO.DAT keeps its bytes.
TEST_P(EndToEndTest, TerminalAsStandardInputEndsWithUsageAndLeavesAutoDatAlone) {
  WriteFileBytes(dir / "AUTO.DAT", {7, 7, 7});
  ProcessOptions terminal;
  terminal.input = ProcessOptions::Input::kTerminal;
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {""}}) {
    SCOPED_TRACE(args.size());
    const ProcessResult result = Convert(args, terminal);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, kUsageLine);
    EXPECT_EQ(AutoDat(), (Bytes{7, 7, 7}));
  }
}

// --help and --version answer only where no file has their name; a file of
// that name is a chart file like any other.
TEST_P(EndToEndTest, HelpAndVersionAnswerWhereNoFileHasTheirName) {
  WriteFileBytes(dir / "AUTO.DAT", {7, 7, 7});
  const ProcessResult version = Convert({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "chart2auto " CHART2AUTO_VERSION "\n");
  EXPECT_EQ(version.err, "");
  const ProcessResult help = Convert({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.substr(0, kUsageLine.size()), kUsageLine);
  EXPECT_NE(help.out.find("Exit codes: 0"), std::string::npos) << help.out;
  EXPECT_LE(WidestLine(help.out), 80u) << help.out;  // an 80-column console wraps none
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(AutoDat(), (Bytes{7, 7, 7}));

  for (const std::string name : {"--version", "--help"}) {
    SCOPED_TRACE(name);
    fs::remove(dir / "AUTO.DAT");
    SampleCutTo(32 * kChartSize, name);
    ExpectSilent(Convert({name}), 0);
    EXPECT_EQ(AutoDat().size(), 15004u);
  }
}

TEST_P(EndToEndTest, EmptyArgumentsAreSkippedAndNamesTakenWhole) {
  SampleCutTo(32 * kChartSize, "my charts.dat");
  ExpectSilent(Convert({"", "my charts.dat", "ignored extra argument"}), 0);
  EXPECT_EQ(AutoDat().size(), 15004u);

  fs::remove(dir / "AUTO.DAT");
  ProcessOptions fromInput;
  fromInput.input = ProcessOptions::Input::kFile;
  fromInput.inputFile = kSample.string();
  ExpectSilent(Convert({"", ""}, fromInput), 0);
  EXPECT_EQ(AutoDat().size(), 15004u);
}

TEST_P(EndToEndTest, LongNameIsCutTo259Bytes) {
  // A relative path of exactly 259 bytes, then bytes that must be dropped.
  const std::string folder(100, 'd');
  const std::string file(259 - folder.size() - 1, 'c');
  fs::create_directory(dir / folder);
  fs::copy_file(kSample, dir / folder / file);
  const std::string name = folder + GetParam().separator + file;
  ASSERT_EQ(name.size(), 259u);
  ExpectSilent(Convert({name + "-and-more-that-no-file-has"}), 0);
  EXPECT_EQ(AutoDat().size(), 15004u);
}

TEST_P(EndToEndTest, MissingOrUnopenableChartFileEndsSilentlyWithCode1) {
  WriteFileBytes(dir / "AUTO.DAT", {7, 7, 7});
  fs::create_directory(dir / "folder");
  for (const std::string& name : {std::string("no-such-file"), std::string("folder")}) {
    SCOPED_TRACE(name);
    ExpectSilent(Convert({name}), 1);
    EXPECT_EQ(AutoDat(), (Bytes{7, 7, 7}));
  }
}

// Whatever name leads there, AUTO.DAT is never created over the chart file.
TEST_P(EndToEndTest, AutoDatNeverCreatedOverTheChartFile) {
  const Bytes sample = ReadFileBytes(kSample);
  fs::copy_file(kSample, dir / "AUTO.DAT");
  ExpectSilent(Convert({"AUTO.DAT"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  SampleCutTo(sample.size(), "linked.dat");
  fs::remove(dir / "AUTO.DAT");
  fs::create_hard_link(dir / "linked.dat", dir / "AUTO.DAT");
  ExpectSilent(Convert({"linked.dat"}), 2);
  EXPECT_EQ(AutoDat(), sample);

  fs::remove(dir / "AUTO.DAT");
  fs::create_symlink("linked.dat", dir / "AUTO.DAT");
  ExpectSilent(Convert({"linked.dat"}), 2);
  EXPECT_EQ(AutoDat(), sample);
}

TEST_P(EndToEndTest, AutoDatThatCannotBeCreatedEndsSilentlyWithCode2) {
  fs::create_directory(dir / "AUTO.DAT");
  ExpectSilent(Convert({kSample.string()}), 2);
  EXPECT_TRUE(fs::is_directory(dir / "AUTO.DAT"));
}

TEST_P(EndToEndTest, ReadOnlyAutoDatIsNotEmptied) {
  if (GetParam().rootIgnoresReadOnly && geteuid() == 0) {
    GTEST_SKIP() << "this build run as root ignores the read-only bit";
  }
  WriteFileBytes(dir / "AUTO.DAT", {1, 2, 3});
  fs::permissions(dir / "AUTO.DAT", fs::perms::owner_read | fs::perms::group_read);
  ExpectSilent(Convert({kSample.string()}), 2);
  EXPECT_EQ(AutoDat(), (Bytes{1, 2, 3}));
}

TEST_P(EndToEndTest, RefusedWriteIsReportedWithTheSystemsCode) {
  fs::create_symlink("/dev/full", dir / "AUTO.DAT");
  ExpectReport(Convert({kSample.string()}), "EInOutError", "I/O error 112.");
}

// Help or a version that nobody can be given is a failure, told in one line;
// a reader that has gone away had what it wanted.
TEST_P(EndToEndTest, HelpAndVersionThatCannotBeWrittenEndWithCode1) {
  for (const std::string word : {"--version", "--help"}) {
    for (auto output : {ProcessOptions::Output::kFull, ProcessOptions::Output::kClosed}) {
      SCOPED_TRACE(word + " " + std::to_string(static_cast<int>(output)));
      ProcessOptions options;
      options.output = output;
      const ProcessResult result = Convert({word}, options);
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_TRUE(result.err.starts_with("chart2auto: writing standard output: ")) << result.err;
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    ProcessOptions gone;
    gone.output = ProcessOptions::Output::kBrokenPipe;
    const ProcessResult result = Convert({word}, gone);
    EXPECT_EQ(result.exitCode, 0) << word;
    EXPECT_EQ(result.err, "") << word;
  }
}

TEST_P(EndToEndTest, ReportWithNowhereToGoStillEndsWithCode1) {
  for (auto output : {ProcessOptions::Output::kClosed, ProcessOptions::Output::kBrokenPipe}) {
    ProcessOptions options;
    options.output = output;
    const ProcessResult result = Convert({SampleCutTo(5 * kChartSize)}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(AutoDat().size(), 4 * kAutoSize);
  }
}

// A close that loses data in write-back: of AUTO.DAT it is a failed write,
// reported after every record was written; of the chart file, which was
// only read, it changes nothing.
TEST_P(EndToEndTest, FailingCloseOfAutoDatIsAFailedWrite) {
  const std::string charts = SampleCutTo(32 * kChartSize);
  ExpectReport(ConvertWithFaults({charts}, {"CHART2AUTO_FAIL_CLOSE=AUTO.DAT"}), "EInOutError",
               "I/O error 1117.");
  EXPECT_EQ(AutoDat(), SampleAutoDat());
}

TEST_P(EndToEndTest, FailingCloseOfTheChartFileChangesNothing) {
  const std::string charts = SampleCutTo(32 * kChartSize);
  ExpectSilent(ConvertWithFaults({charts}, {"CHART2AUTO_FAIL_CLOSE=" + charts}), 0);
  EXPECT_EQ(AutoDat(), SampleAutoDat());
}

// A chart file read in pieces of 1000 bytes, two reads to a record: the
// header takes reads 1 and 2, chart n reads 2n+1 and 2n+2. A failed read is
// reported, and the charts read whole before it stay converted.
TEST_P(EndToEndTest, FailingReadOfTheChartFileKeepsTheChartsBeforeIt) {
  const struct {
    int failingRead;
    size_t records;
  } kCases[] = {{1, 0}, {4, 0}, {7, 2}, {64, 30}};
  const std::string charts = SampleCutTo(32 * kChartSize);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "read " << c.failingRead);
    ExpectReport(
        ConvertWithFaults({charts}, {"CHART2AUTO_FAIL_READ=" + charts,
                                     "CHART2AUTO_FAIL_READ_AT=" + std::to_string(c.failingRead)}),
        "EInOutError", "I/O error 1117.");
    EXPECT_EQ(AutoDat(), SampleAutoDat(c.records));
  }
}

}  // namespace
}  // namespace chart2auto
