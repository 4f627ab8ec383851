// autodump --diff on AUTO.DAT files that differ in one way each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autodump_runner.h"
#include "records/auto_record.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

class AutodumpDiffTest : public testing::Test {
 protected:
  void SetUp() override {
    ProcessOptions options;
    options.args = {kSample.string()};
    options.workDir = dir.path().string();
    ASSERT_EQ(RunConverter(options).exitCode, 0);
    original = ReadFileBytes(dir / "AUTO.DAT");
  }
  // B.DAT: AUTO.DAT with one change.
  ProcessResult DiffWith(std::vector<uint8_t> b, std::vector<std::string> extra = {}) {
    WriteFileBytes(dir / "B.DAT", b);
    std::vector<std::string> args = std::move(extra);
    args.insert(args.end(), {"--diff", "AUTO.DAT", "B.DAT"});
    return RunAutodump(args, dir.path());
  }
  static size_t At(size_t record, size_t offset) { return (record - 1) * kAutoRecordSize + offset; }
  // The output that tells differences: after the line that names the pair,
  // put together by appending, which GCC 12 does not mistake for an overflow.
  static std::string After(const char* pagesLine, const std::string& text) {
    std::string told = pagesLine;
    told += '\n';
    told += text;
    return told;
  }
  static std::string Told(const std::string& text) { return After(kUsAutoPagesLine, text); }
  static std::string ToldJson(const std::string& text) { return After(kUsJsonPagesLine, text); }

  TempDir dir;
  std::vector<uint8_t> original;
};

TEST_F(AutodumpDiffTest, EqualFilesGiveExitZeroAndASummary) {
  const ProcessResult result = DiffWith(original);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "AUTO.DAT and B.DAT are the same: 31 records compared\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(DiffWith(original, {"--json"}).out, "");
}

TEST_F(AutodumpDiffTest, OneFieldChangedIsToldWithValuesAndBytes) {
  std::vector<uint8_t> b = original;
  b[At(3, auto_field::kChartType)] ^= 0x01;  // 2 becomes 3
  const ProcessResult result = DiffWith(b);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out,
            Told("record 3, chartType: 2 | 3  (bytes 0200 | 0300)\n"
                 "AUTO.DAT and B.DAT differ: 31 records compared; 1 field differs in 1 record\n"));
  EXPECT_EQ(DiffWith(b, {"--json"}).out,
            ToldJson(R"({"record":3,"field":"chartType","a":2,"b":3,"aHex":"0200","bHex":"0300"})"
                     "\n"));
  // A slot of a group is named with its number.
  b = original;
  b[At(2, SlotOffset(auto_field::kValuesC, 11)) + 1] ^= 0x80;
  EXPECT_EQ(DiffWith(b).out.rfind(Told("record 2, valuesC[11]: "), 0), 0u);
}

TEST_F(AutodumpDiffTest, CarriedOverBytesAreToldApartFromTheFields) {
  std::vector<uint8_t> b = original;
  // The last byte of record 1's name field lies behind its 11 characters.
  b[At(1, auto_field::kName + auto_field::kNameCapacity)] = 'Z';
  const ProcessResult result = DiffWith(b);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out,
            Told("record 1, name: carried-over bytes differ  (bytes 000000000000000000 | "
                 "00000000000000005a)\n"
                 "AUTO.DAT and B.DAT differ: 31 records compared; carried-over bytes differ in 1 "
                 "field\n"));
  EXPECT_EQ(DiffWith(b, {"--json"}).out,
            ToldJson(R"({"record":1,"field":"name","carriedOver":true,"aHex":"000000000000000000",)"
                     R"("bHex":"00000000000000005a"})"
                     "\n"));
}

// A length byte beyond its field takes in the next field's bytes: a change
// there alone changes the text shown, and so the text is reported with it.
TEST_F(AutodumpDiffTest, ATextReachingPastItsFieldDiffersWhenOnlyTheBytesPastItDo) {
  original[At(1, auto_field::kZoneText)] = 6;  // 3 characters in the field, 3 past it
  WriteFileBytes(dir / "AUTO.DAT", original);
  std::vector<uint8_t> b = original;
  b[At(1, auto_field::kLongitudeText) + 1] ^= 0x01;  // the zone's fifth character
  const ProcessResult result = DiffWith(b);
  EXPECT_EQ(result.exitCode, 1);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[1].rfind("record 1, zoneText: ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("record 1, longitudeText: ", 0), 0u) << lines[2];
  EXPECT_TRUE(lines[3].ends_with("; 2 fields differ in 1 record")) << lines[3];
}

// As cmp does, the comparison ends with the shorter file: the longer one is
// read no further than its first selected record after it.
TEST_F(AutodumpDiffTest, FilesOfDifferentLengths) {
  std::vector<uint8_t> b = original;
  b.insert(b.end(), original.begin(), original.begin() + 2 * kAutoRecordSize + 10);
  const ProcessResult longer = DiffWith(b);
  EXPECT_EQ(longer.exitCode, 1);
  EXPECT_EQ(longer.out,
            Told("from record 32 on: only in B.DAT\n"
                 "AUTO.DAT and B.DAT differ: 31 records compared; B.DAT has more records\n"));
  EXPECT_EQ(DiffWith(b, {"--json"}).out, ToldJson(R"({"fromRecord":32,"onlyIn":"B.DAT"})"
                                                  "\n"));
  b.resize(original.size() + 10);
  const ProcessResult trailing = DiffWith(b);
  EXPECT_EQ(trailing.exitCode, 1);
  EXPECT_EQ(trailing.out,
            Told("bytes after the last whole record differ: 0 in AUTO.DAT () | 10 in B.DAT "
                 "(0b416e6e61204d816c6c)\n"
                 "AUTO.DAT and B.DAT differ: 31 records compared; the bytes after the last whole "
                 "record differ\n"));
  EXPECT_EQ(DiffWith(b, {"--json"}).out,
            ToldJson(R"({"trailingBytes":true,"aHex":"","bHex":"0b416e6e61204d816c6c"})"
                     "\n"));
  b.resize(5 * kAutoRecordSize);
  const ProcessResult shorter = DiffWith(b, {"--records", "1-3,30-"});
  EXPECT_EQ(shorter.exitCode, 1);
  EXPECT_EQ(shorter.out,
            Told("from record 30 on: only in AUTO.DAT\n"
                 "AUTO.DAT and B.DAT differ: 3 records compared; AUTO.DAT has more records\n"));
  // Selected records that both files hold alike are no difference.
  EXPECT_EQ(DiffWith(b, {"--records", "2-4"}).exitCode, 0);
}

// The shorter file's partial last record is reported on standard error, as
// a dump of it reports it, whichever file is the shorter and in each form.
TEST_F(AutodumpDiffTest, FewerRecordsAndAPartialLastOneAreBothTold) {
  const std::vector<uint8_t> cut(original.begin(), original.begin() + 2000);
  WriteFileBytes(dir / "s.DAT", cut);
  EXPECT_EQ(RunAutodump({"s.DAT"}, dir.path()).err,
            "autodump: s.DAT: the last 64 bytes do not make a whole record\n");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--diff", "AUTO.DAT", "s.DAT"},
                                             {"--diff", "s.DAT", "AUTO.DAT"},
                                             {"--json", "--diff", "AUTO.DAT", "s.DAT"}}) {
    const ProcessResult result = RunAutodump(args, dir.path());
    EXPECT_EQ(result.exitCode, 1) << testing::PrintToString(args);
    EXPECT_EQ(result.err, "autodump: s.DAT: the last 64 bytes do not make a whole record\n")
        << testing::PrintToString(args);
  }
}

// File names in JSON are UTF-8, each piece that is not replaced by U+FFFD;
// in the text, control characters and such bytes are shown as \xNN, and
// every line stays one line.
TEST_F(AutodumpDiffTest, FileNamesAreUtf8AndLinesStayLines) {
  std::vector<uint8_t> longer = original;
  longer.insert(longer.end(), original.begin(), original.begin() + kAutoRecordSize);
  const std::string name = "long\xFF\xE2\x82\n.dat";  // 0xFF, a cut euro sign, a line feed
  WriteFileBytes(dir / name, longer);
  const ProcessResult json = RunAutodump({"--json", "--diff", "AUTO.DAT", name}, dir.path());
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_EQ(json.out, ToldJson("{\"fromRecord\":32,\"onlyIn\":\"long\uFFFD\uFFFD\\u000a.dat\"}\n"));
  const ProcessResult text = RunAutodump({"--diff", "AUTO.DAT", name}, dir.path());
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_EQ(text.out, Told("from record 32 on: only in long\\xFF\\xE2\\x82\\x0A.dat\n"
                           "AUTO.DAT and long\\xFF\\xE2\\x82\\x0A.dat differ: 31 records compared; "
                           "long\\xFF\\xE2\\x82\\x0A.dat has more records\n"));
}

// An endless input (a device, a pipe from yes) ends the comparison as soon
// as the other input ends.
TEST_F(AutodumpDiffTest, AnEndlessInputEndsWithTheOther) {
  const struct {
    const char* script;
    const char* longer;
  } kCases[] = {
      {"timeout 60 \"$@\" --diff /dev/zero AUTO.DAT", "/dev/zero"},
      {"yes 2>/dev/null | timeout 60 \"$@\" --diff AUTO.DAT -", "standard input"},
      {"yes 2>/dev/null | timeout 60 \"$@\" --json --records 30- --diff - AUTO.DAT",
       "standard input"},
  };
  for (const auto& c : kCases) {
    const ProcessResult result = RunScriptWithAutodump(c.script, dir.path());
    EXPECT_EQ(result.exitCode, 1) << c.script;
    EXPECT_EQ(result.err, "") << c.script;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_GE(lines.size(), 2u) << c.script;
    if (std::string(c.script).find("--json") != std::string::npos) {
      EXPECT_EQ(lines.back(), std::string(R"({"fromRecord":32,"onlyIn":")") + c.longer + "\"}");
      continue;
    }
    EXPECT_EQ(lines[lines.size() - 2], std::string("from record 32 on: only in ") + c.longer);
    EXPECT_TRUE(lines.back().ends_with(std::string("; ") + c.longer + " has more records"))
        << lines.back();
  }
}

// Chart records count from 0: a selection that ends at the highest number
// compares every record.
TEST_F(AutodumpDiffTest, SelectionUpToTheHighestNumberComparesEveryRecord) {
  std::vector<uint8_t> charts = ReadFileBytes(kSample);
  WriteFileBytes(dir / "A.DAT", charts);
  charts[3 * kChartSize + 1] ^= 0x01;  // the first character of chart 3's name
  WriteFileBytes(dir / "B.DAT", charts);
  const ProcessResult all = RunAutodump({"--charts", "--diff", "A.DAT", "B.DAT"}, dir.path());
  ASSERT_EQ(all.exitCode, 1);
  const ProcessResult selected = RunAutodump(
      {"--charts", "--records", "0-18446744073709551615", "--diff", "A.DAT", "B.DAT"}, dir.path());
  EXPECT_EQ(selected.exitCode, 1);
  EXPECT_EQ(selected.out, all.out);
  EXPECT_EQ(selected.err, "");
}

TEST_F(AutodumpDiffTest, TroubleIsExitTwo) {
  const ProcessResult missing = RunAutodump({"--diff", "AUTO.DAT", "missing.dat"}, dir.path());
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.err, "autodump: cannot read missing.dat: No such file or directory\n");
  EXPECT_EQ(RunAutodump({"--diff", "AUTO.DAT"}, dir.path()).exitCode, 2);
  EXPECT_EQ(RunAutodump({"--diff", "-", "-"}, dir.path()).exitCode, 2);
}

}  // namespace
}  // namespace chart2auto
