// autodump --raw: the selected records' bytes as they stand in the file, for
// another program to read, and never on a terminal.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "support/chart_builder.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

// `count` records of `size` bytes, each byte telling its record and place,
// then `extra` bytes of 0xEE.
std::vector<uint8_t> NumberedRecords(size_t size, size_t count, size_t extra = 0) {
  std::vector<uint8_t> bytes(size * count + extra, 0xEE);
  for (size_t i = 0; i < size * count; ++i) bytes[i] = static_cast<uint8_t>(i / size * 37 + i);
  return bytes;
}

// The records of `file` at these 0-based positions, one after the other.
std::string RecordsAt(const std::vector<uint8_t>& file, size_t size, std::vector<size_t> at) {
  std::string bytes;
  for (size_t k : at) bytes.append(file.begin() + k * size, file.begin() + (k + 1) * size);
  return bytes;
}

TEST(AutodumpRawTest, WritesTheSelectedRecordsAsTheyStand) {
  const std::vector<uint8_t> charts = NumberedRecords(kChartSize, 8);
  const std::vector<uint8_t> autoDat = NumberedRecords(kAutoSize, 5, 100);
  const std::string partial = "autodump: f.dat: the last 100 bytes do not make a whole record\n";
  const struct {
    const char* what;
    std::vector<std::string> args;
    const std::vector<uint8_t>& file;
    std::string out;
    std::string err;
  } kCases[] = {
      {"chart records from 0, the header",
       {"--charts", "--records", "0,3-5"},
       charts,
       RecordsAt(charts, kChartSize, {0, 3, 4, 5}),
       ""},
      {"every chart record",
       {"--charts"},
       charts,
       RecordsAt(charts, kChartSize, {0, 1, 2, 3, 4, 5, 6, 7}),
       ""},
      {"AUTO.DAT records from 1",
       {"--records", "4,2"},
       autoDat,
       RecordsAt(autoDat, kAutoSize, {1, 3}),
       ""},  // read no further than record 4
      {"every AUTO.DAT record; the partial one left out",
       {},
       autoDat,
       RecordsAt(autoDat, kAutoSize, {0, 1, 2, 3, 4}),
       partial},
      {"a selection past the end", {"--records", "9-"}, autoDat, "", partial},
  };
  for (const auto& c : kCases) {
    TempDir dir;
    WriteFileBytes(dir / "f.dat", c.file);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--raw", "f.dat"});
    const ProcessResult result = RunAutodump(args, dir.path());
    EXPECT_EQ(result.exitCode, 0) << c.what;
    EXPECT_TRUE(result.out == c.out)
        << c.what << ": " << result.out.size() << " bytes instead of " << c.out.size();
    EXPECT_EQ(result.err, c.err) << c.what;
  }
}

// A header record and the charts first..last, each with its own name and day.
std::vector<uint8_t> Collection(size_t first, size_t last) {
  std::vector<ChartRecord> charts;
  for (size_t k = first; k <= last; ++k) {
    ChartBuilder chart;
    chart.Name("Chart " + std::to_string(k)).JulianDay(2451545.0 + static_cast<double>(k));
    charts.push_back(chart.Build());
  }
  return ChartFile(ChartBuilder().Name("Header").Build(), charts);
}

// What the converter writes into dir from the chart file on its standard
// input, handed over in pieces through a pipe.
std::vector<uint8_t> ConvertFromPipe(const std::string& chartFile, const TempDir& dir) {
  ProcessOptions options;
  options.workDir = dir.path().string();
  options.input = ProcessOptions::Input::kPipe;
  for (size_t at = 0; at < chartFile.size(); at += 5000) {
    options.inputChunks.push_back(chartFile.substr(at, 5000));
  }
  const ProcessResult run = RunConverter(options);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  return ReadFileBytes(dir / "AUTO.DAT");
}

// autodump --charts --records 0,40-70 --raw big.dat | chart2auto
TEST(AutodumpRawTest, ChartsChosenFromACollectionConvertAsAFileOfTheirOwn) {
  TempDir big;
  WriteFileBytes(big / "big.dat", Collection(1, 80));
  const ProcessResult chosen =
      RunAutodump({"--charts", "--records", "0,40-70", "--raw", "big.dat"}, big.path());
  ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
  TempDir piped;
  const std::vector<uint8_t> fromPipe = ConvertFromPipe(chosen.out, piped);

  TempDir own;
  WriteFileBytes(own / "own.dat", Collection(40, 70));
  ProcessOptions options;
  options.args = {"own.dat"};
  options.workDir = own.path().string();
  ASSERT_EQ(RunConverter(options).exitCode, 0);
  const std::vector<uint8_t> fromFile = ReadFileBytes(own / "AUTO.DAT");

  EXPECT_EQ(fromPipe.size(), kRunCharts * kAutoSize);
  EXPECT_TRUE(fromPipe == fromFile);
}

// The table reaches the terminal, so the refusal is the terminal's and not
// the harness's.
TEST(AutodumpRawTest, RefusesATerminal) {
  ProcessOptions options;
  options.output = ProcessOptions::Output::kTerminal;
  options.args = {"--charts", "--records", "1", kSample.string()};
  const ProcessResult table = RunBuiltProgram(AUTODUMP_BINARY, options);
  EXPECT_EQ(table.exitCode, 0);
  EXPECT_NE(table.out.find("Anna Müller"), std::string::npos) << table.out;

  options.args = {"--charts", "--raw", kSample.string()};
  const ProcessResult raw = RunBuiltProgram(AUTODUMP_BINARY, options);
  EXPECT_EQ(raw.exitCode, 2);
  EXPECT_EQ(raw.out, "");
  EXPECT_EQ(raw.err,
            "autodump: --raw writes binary records: send standard output to a file or a pipe "
            "(try 'autodump --help')\n");
}

}  // namespace
}  // namespace chart2auto
