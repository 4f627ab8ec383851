// autodump as a filter: standard input in pieces, selected records, and an
// output whose reader goes away or cannot take more.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

ProcessResult RunAutodumpOn(std::vector<std::string> args, std::vector<std::string> chunks) {
  ProcessOptions options;
  options.args = std::move(args);
  options.input = ProcessOptions::Input::kPipe;
  options.inputChunks = std::move(chunks);
  return RunBuiltProgram(AUTODUMP_BINARY, options);
}

std::string SampleBytes() {
  const std::vector<uint8_t> bytes = ReadFileBytes(kSample);
  return std::string(bytes.begin(), bytes.end());
}

// Records cut across their boundaries, in pieces of 1 to 6523 bytes, read
// from standard input give what the file itself gives, in every form.
TEST(AutodumpStreamTest, StandardInputInPiecesGivesWhatTheFileGives) {
  const std::string sample = SampleBytes();
  std::vector<std::string> pieces;
  size_t at = 0;
  for (size_t size : {1, 1302, 2, 650, 2607, 5 * 1304 + 3}) {
    pieces.push_back(sample.substr(at, size));
    at += size;
  }
  pieces.push_back(sample.substr(at));
  for (const std::vector<std::string>& form : {std::vector<std::string>{"--charts"},
                                               {"--charts", "--json"},
                                               {"--charts", "--csv"},
                                               {"--check"},
                                               {"--charts", "--records", "3-5,31"}}) {
    std::vector<std::string> fromFile = form;
    fromFile.push_back(kSample.string());
    std::vector<std::string> fromInput = form;
    fromInput.push_back("-");
    const ProcessResult expected = RunAutodump(fromFile);
    const ProcessResult piped = RunAutodumpOn(fromInput, pieces);
    EXPECT_EQ(piped.exitCode, 0) << form.back();
    EXPECT_EQ(piped.err, "") << form.back();
    std::string out = expected.out;
    // --check names standard input so.
    const size_t name = out.find("\n" + kSample.string() + ": ");
    if (name != std::string::npos) out.replace(name + 1, kSample.string().size(), "standard input");
    EXPECT_TRUE(SameLines(piped.out, out)) << form.back();
  }
}

// A file is passed over up to the records selected, a pipe read through:
// both show the same records and tell the same partial record at the end,
// also when the selection starts past it.
TEST(AutodumpStreamTest, SelectedRecordsOfAFileAreThoseOfThePipe) {
  std::string bytes = SampleBytes();
  bytes.resize(10 * kChartSize + 700);
  TempDir dir;
  WriteFileBytes(dir / "cut.dat", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  for (const char* records : {"2,7-", "5,20-", "40-"}) {
    const ProcessResult file =
        RunAutodump({"--charts", "--records", records, "cut.dat"}, dir.path());
    const ProcessResult piped = RunAutodumpOn({"--charts", "--records", records, "-"}, {bytes});
    EXPECT_EQ(file.exitCode, 0) << records;
    EXPECT_EQ(file.out, piped.out) << records;
    EXPECT_EQ(file.err, "autodump: cut.dat: the last 700 bytes do not make a whole record\n")
        << records;
    EXPECT_EQ(piped.err,
              "autodump: standard input: the last 700 bytes do not make a whole record\n")
        << records;
  }
}

// A selection that passes over several read blocks of a file (50 chart
// records each) before it meets the partial last record: the partial record
// is still told by a dump, and still compared by --diff; the records shown
// are those a pipe, read through, shows.
TEST(AutodumpStreamTest, SkipsAcrossBlocksStillMeetThePartialLastRecord) {
  std::string bytes;
  while (bytes.size() < 200 * kChartSize) bytes += SampleBytes();
  bytes.resize(200 * kChartSize + 700);
  TempDir dir;
  WriteFileBytes(dir / "A.dat", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::vector<uint8_t> other(bytes.begin(), bytes.end());
  other.back() ^= 0x01;  // only in the partial record
  WriteFileBytes(dir / "B.dat", other);
  for (const char* records : {"2,160-", "0,199-", "3,250-"}) {
    const ProcessResult file = RunAutodump({"--charts", "--records", records, "A.dat"}, dir.path());
    EXPECT_EQ(file.exitCode, 0) << records;
    EXPECT_EQ(file.out, RunAutodumpOn({"--charts", "--records", records, "-"}, {bytes}).out)
        << records;
    EXPECT_EQ(file.err, "autodump: A.dat: the last 700 bytes do not make a whole record\n")
        << records;
    const ProcessResult same =
        RunAutodump({"--charts", "--records", records, "--diff", "A.dat", "A.dat"}, dir.path());
    EXPECT_EQ(same.exitCode, 0) << records << same.out;
    const ProcessResult differ =
        RunAutodump({"--charts", "--records", records, "--diff", "A.dat", "B.dat"}, dir.path());
    EXPECT_EQ(differ.exitCode, 1) << records << differ.out;
    EXPECT_NE(differ.out.find("bytes after the last whole record differ: 700 in A.dat"),
              std::string::npos)
        << records << differ.out;
  }
}

// A skip of more than 4 GiB: a sparse AUTO.DAT, holes but for the sample's
// first record as the first record that starts past 2^32, and a partial
// record at the end. The selection lands on that record, numbered as a
// 64-bit count makes it, and --diff from there still meets the partial
// record.
TEST(AutodumpStreamTest, SkipsOfMoreThan4GiBLandOnTheirRecord) {
  constexpr uint64_t k4GiB = uint64_t{1} << 32;
  constexpr uint64_t kPast = k4GiB / kAutoSize + 2;
  static_assert((kPast - 1) * kAutoSize > k4GiB);
  const std::vector<uint8_t> sample = ReadFileBytes(kSampleAutoDat);
  TempDir dir;
  for (const char* name : {"A.dat", "B.dat"}) {
    std::filesystem::path path = dir / name;
    { std::ofstream create(path, std::ios::binary); }
    std::filesystem::resize_file(path, (kPast + 1) * kAutoSize + 100);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>((kPast - 1) * kAutoSize));
    file.write(reinterpret_cast<const char*>(sample.data()), kAutoSize);
    file.seekp(-1, std::ios::end);
    file.put(name[0]);  // only the partial records differ
    ASSERT_TRUE(file.good()) << path;
  }
  const std::string past = std::to_string(kPast);
  const ProcessResult dump = RunAutodump({"--json", "--records", past, "A.dat"}, dir.path());
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  const std::vector<std::string> lines = Lines(dump.out);
  ASSERT_EQ(lines.size(), 2u) << dump.out;  // the code pages, then the record
  EXPECT_EQ(lines[1].rfind("{\"record\":" + past + ",", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find("Anna Müller"), std::string::npos) << lines[1];
  const ProcessResult diff =
      RunAutodump({"--diff", "--records", past + "-", "A.dat", "B.dat"}, dir.path());
  EXPECT_EQ(diff.exitCode, 1) << diff.out;
  EXPECT_NE(diff.out.find("bytes after the last whole record differ: 100 in A.dat"),
            std::string::npos)
      << diff.out;
}

TEST(AutodumpStreamTest, RecordsAreSelectedByTheirNumbers) {
  const ProcessResult charts =
      RunAutodump({"--charts", "--records", "0,2-3,31-", kSample.string()});
  ASSERT_EQ(charts.exitCode, 0);
  std::vector<std::string> numbers;
  for (const std::string& line : Lines(charts.out)) {
    std::istringstream words(line);
    numbers.emplace_back();
    words >> numbers.back();
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"Code", "#", "0", "2", "3", "31"}));
  // AUTO.DAT records count from 1; none past the end is no error.
  TempDir dir;
  ProcessOptions convert;
  convert.args = {kSample.string()};
  convert.workDir = dir.path().string();
  ASSERT_EQ(RunConverter(convert).exitCode, 0);
  const ProcessResult one = RunAutodump({"--json", "--records=1", "AUTO.DAT"}, dir.path());
  EXPECT_EQ(Lines(one.out).size(), 2u);
  EXPECT_EQ(one.out.rfind(std::string(kUsJsonPagesLine) + "\n" + R"({"record":1,)", 0), 0u);
  const ProcessResult none = RunAutodump({"--csv", "--records", "40-", "AUTO.DAT"}, dir.path());
  EXPECT_EQ(none.exitCode, 0);
  EXPECT_EQ(Lines(none.out).size(), 1u);  // the header row alone
}

// Numbers up to the highest a record can have: a selection reads exactly
// the records it names, whatever their numbers, in both layouts.
TEST(AutodumpStreamTest, SelectionsUpToTheHighestNumberReadWhatTheyName) {
  const std::string kHighest = "18446744073709551615";  // 2^64 - 1
  const std::string charts = kSample.string();
  const std::string autoDat = kSampleAutoDat.string();
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> same;  // a selection that names the same records
  } kCases[] = {
      {{"--charts", "--records", "0-" + kHighest, charts}, {"--charts", charts}},
      {{"--charts", "--records", "2," + kHighest, charts}, {"--charts", "--records", "2", charts}},
      {{"--charts", "--json", "--records", "30-" + kHighest, charts},
       {"--charts", "--json", "--records", "30-", charts}},
      {{"--csv", "--records", "1-" + kHighest, autoDat}, {"--csv", autoDat}},
  };
  for (const auto& c : kCases) {
    const ProcessResult result = RunAutodump(c.args);
    const ProcessResult same = RunAutodump(c.same);
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(c.args);
    EXPECT_EQ(result.err, "") << testing::PrintToString(c.args);
    ASSERT_GT(Lines(same.out).size(), 1u);
    EXPECT_TRUE(SameLines(result.out, same.out)) << testing::PrintToString(c.args);
  }
}

// A reader that stops early (| head -1) ends autodump at once, quietly and
// successfully; a full disk is an error.
TEST(AutodumpStreamTest, ClosedPipeEndsQuietlyAndOtherWriteErrorsDoNot) {
  TempDir dir;
  WriteFileBytes(dir / "big.dat", std::vector<uint8_t>(20000 * kAutoSize, 0x41));
  for (const char* form : {"", "--json", "--csv"}) {
    const ProcessResult result =
        RunScriptWithAutodump(std::string("\"$@\" ") + form +
                                  " big.dat 2>err.txt | head -1 >/dev/null; echo ${PIPESTATUS[0]}",
                              dir.path());
    EXPECT_EQ(result.out, "0\n") << form;
    EXPECT_TRUE(ReadFileBytes(dir / "err.txt").empty()) << form;
  }
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const ProcessResult full = RunScriptWithAutodump("\"$@\" big.dat >/dev/full", dir.path());
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_EQ(full.err, "autodump: writing standard output: No space left on device\n");
}

}  // namespace
}  // namespace chart2auto
