// autodump's dumps on small chart files. The command line's cases, with
// their exact outputs, are files in tests/cli.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "support/chart_builder.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

class AutodumpTest : public testing::Test {
 protected:
  // Writes charts.dat: a header record, then the charts, then zero charts up
  // to 31 charts in all.
  void WriteCharts(std::vector<ChartRecord> charts) {
    charts.resize(31);
    WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), charts));
  }
  void Convert() {
    ProcessOptions options;
    options.args = {"charts.dat"};
    options.workDir = dir.path().string();
    ASSERT_EQ(RunConverter(options).exitCode, 0);
  }
  // The records' lines, after the one that names the pair.
  std::vector<std::string> JsonLines(std::vector<std::string> args) {
    const ProcessResult result = RunAutodump(std::move(args), dir.path());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    std::vector<std::string> lines = Lines(result.out);
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return lines;
    EXPECT_EQ(lines.front(), kUsJsonPagesLine);
    lines.erase(lines.begin());
    return lines;
  }

  TempDir dir;
};

// Quote, backslash and control bytes in a name; a shorter name after it
// leaves its bytes behind in the record, and the hex shows them.
TEST_F(AutodumpTest, JsonEscapesTextsAndShowsCarriedOverBytes) {
  WriteCharts({ChartBuilder().Name("A\"B\\C\x01\x1F").PlaceText("\x81\x92").Build(),
               ChartBuilder().Name("XY").Build()});
  Convert();

  const std::vector<std::string> records = JsonLines({"--json", "AUTO.DAT"});
  ASSERT_EQ(records.size(), 31u);
  EXPECT_NE(records[0].find(R"("name":{"text":"A\"B\\C\u0001\u001f","length":7,)"
                            R"("hex":"4122425c43011f00000000000000000000000000"})"),
            std::string::npos)
      << records[0];
  EXPECT_NE(records[1].find(R"("name":{"text":"XY","length":2,)"
                            R"("hex":"5859425c43011f00000000000000000000000000"})"),
            std::string::npos)
      << records[1];

  // In the chart file: 0x81 is unassigned in code page 1252, 0x92 is ’.
  const std::vector<std::string> charts = JsonLines({"--charts", "--json", "charts.dat"});
  ASSERT_EQ(charts.size(), 32u);
  EXPECT_NE(charts[1].find(R"("name":{"text":"A\"B\\C\u0001\u001f","length":7,)"),
            std::string::npos)
      << charts[1];
  EXPECT_NE(charts[1].find(R"("placeText":{"text":"\u0081)"
                           "\xE2\x80\x99"
                           R"(","length":2,)"),
            std::string::npos)
      << charts[1];
}

// Every CSV row is one line of printable text: control bytes are shown as
// the table shows them, and a text cell that a spreadsheet would take for a
// formula begins with an apostrophe; texts that are plain numbers stay.
TEST_F(AutodumpTest, CsvCellsAreNeitherControlBytesNorFormulas) {
  WriteCharts({ChartBuilder().Name("=HYPERLINK(\"http://x\")").ZoneText("+2").Build(),
               ChartBuilder().Name("@SUM(A1)").ZoneText("-4.5").Build(),
               ChartBuilder().Name("+1+cmd|' /C calc'!A0").Build(),
               ChartBuilder().Name("-2-3").PlaceText("\tTab\r\nLine").Build(),
               ChartBuilder()
                   .Name("A\x01"
                         "B\x1B[2J")
                   .Build()});
  const ProcessResult result = RunAutodump({"--charts", "--csv", "charts.dat"}, dir.path());
  EXPECT_EQ(result.exitCode, 0);
  std::vector<std::string> rows;
  for (size_t at = 0; at < result.out.size();) {
    const size_t end = result.out.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    rows.push_back(result.out.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(rows.size(), 33u);
  for (const std::string& row : rows) {
    EXPECT_TRUE(std::none_of(row.begin(), row.end(), [](char c) { return c >= 0 && c < 0x20; }))
        << row;
  }
  EXPECT_EQ(rows[2].rfind("1,chart,\"'=HYPERLINK(\"\"http://x\"\")\",", 0), 0u) << rows[2];
  EXPECT_NE(rows[2].find(",+2,"), std::string::npos) << rows[2];
  EXPECT_EQ(rows[3].rfind("2,chart,'@SUM(A1),", 0), 0u) << rows[3];
  EXPECT_NE(rows[3].find(",-4.5,"), std::string::npos) << rows[3];
  EXPECT_EQ(rows[4].rfind("3,chart,'+1+cmd|' /C calc'!A0,", 0), 0u) << rows[4];
  EXPECT_EQ(rows[5].rfind("4,chart,'-2-3,", 0), 0u) << rows[5];
  EXPECT_NE(rows[5].find(",\\x09Tab\\x0D\\x0ALine,"), std::string::npos) << rows[5];
  EXPECT_EQ(rows[6].rfind("5,chart,A\\x01B\\x1B[2J,", 0), 0u) << rows[6];
  // The sample's header record holds NUL bytes in its texts.
  const ProcessResult sample = RunAutodump({"--charts", "--csv", kSample.string()});
  EXPECT_EQ(std::count(sample.out.begin(), sample.out.end(), '\0'), 0);
  EXPECT_NE(sample.out.find("\\x00"), std::string::npos);
}

// A comma or a quote anywhere in a text puts the cell in quotes, wherever
// it stands among the eight-byte words that are searched together.
TEST_F(AutodumpTest, CsvQuotesACommaOrQuoteWhereverItStands) {
  std::vector<std::string> names;
  for (size_t at = 0; at < 20; ++at)
    names.push_back(std::string(at, 'a') + ',' + std::string(19 - at, 'b'));
  for (size_t at = 9; at < 19; ++at)
    names.push_back(std::string(at, 'a') + '"' + std::string(19 - at, 'b'));
  names.push_back(std::string(20, 'c'));
  std::vector<ChartRecord> charts;
  for (const std::string& name : names) charts.push_back(ChartBuilder().Name(name).Build());
  WriteCharts(charts);
  const ProcessResult result = RunAutodump({"--charts", "--csv", "charts.dat"}, dir.path());
  ASSERT_EQ(result.exitCode, 0);
  for (size_t n = 0; n < names.size(); ++n) {
    std::string quoted = names[n];
    for (size_t at = quoted.find('"'); at != std::string::npos; at = quoted.find('"', at + 2)) {
      quoted.insert(at, 1, '"');
    }
    const bool plain = names[n].find_first_of(",\"") == std::string::npos;
    const std::string row =
        std::to_string(n + 1) + ",chart," + (plain ? quoted : '"' + quoted + '"') + ",";
    EXPECT_NE(result.out.find("\r\n" + row), std::string::npos) << row;
  }
}

// The guard can be undone: a reader that takes the first apostrophe off a
// cell that begins with apostrophes followed by =, +, - or @, and leaves
// every other cell as it is, reads each name as it was written.
TEST_F(AutodumpTest, CsvGuardIsUndoneByTheReadBackRule) {
  const char* const kNames[] = {"=1+1", "'=1+1", "''@x", "'+2", "+2",    "-0.5",
                                "'-",   "'abc",  "'",    "''",  "'=a,b", "x'=1"};
  std::vector<ChartRecord> charts;
  for (const char* name : kNames) charts.push_back(ChartBuilder().Name(name).Build());
  WriteCharts(charts);
  const ProcessResult result = RunAutodump({"--charts", "--csv", "charts.dat"}, dir.path());
  ASSERT_EQ(result.exitCode, 0);
  std::vector<std::string> names;  // the third cell of each chart's row, unquoted
  for (size_t at = result.out.find("\r\n1,chart,"); at != std::string::npos;
       at = result.out.find("\r\n", at + 2)) {
    size_t i = result.out.find(",chart,", at) + 7;
    std::string cell;
    if (result.out[i] == '"') {
      for (++i; !(result.out[i] == '"' && result.out[i + 1] != '"'); ++i) {
        if (result.out[i] == '"') ++i;
        cell += result.out[i];
      }
    } else {
      cell = result.out.substr(i, result.out.find(',', i) - i);
    }
    names.push_back(cell);
    if (names.size() == std::size(kNames)) break;
  }
  ASSERT_EQ(names.size(), std::size(kNames));
  for (size_t n = 0; n < names.size(); ++n) {
    const std::string& cell = names[n];
    const size_t apostrophes = cell.find_first_not_of('\'');
    const bool guarded = apostrophes != 0 && apostrophes < cell.size() &&
                         std::string_view("=+-@").find(cell[apostrophes]) != std::string_view::npos;
    EXPECT_EQ(guarded ? cell.substr(1) : cell, kNames[n]) << "cell " << cell;
  }
}

TEST_F(AutodumpTest, ChartJsonTellsRolesAndNonNumbers) {
  std::vector<ChartRecord> charts(32);
  charts[0] = ChartBuilder()
                  .DoubleBits(CuspOffset(1), 0x7FF0000000000001)
                  .AuxReal(1, -std::numeric_limits<double>::infinity())
                  .Cusp(2, -0.0)
                  .Flag(3, 0xFF)
                  .Build();
  WriteFileBytes(dir / "charts.dat", ChartFile(ChartRecord(), charts));

  const std::vector<std::string> lines = JsonLines({"--charts", "--json", "charts.dat"});
  ASSERT_EQ(lines.size(), 33u);
  EXPECT_EQ(lines[0].rfind(R"({"record":0,"role":"header","name":)", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind(R"({"record":1,"role":"chart","name":)", 0), 0u) << lines[1];
  EXPECT_EQ(lines[32].rfind(R"({"record":32,"role":"unread","name":)", 0), 0u) << lines[32];
  EXPECT_NE(lines[1].find(R"("cusps":["sNaN 0x7FF0000000000001",-0,0,)"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("auxReal1":"-Infinity",)"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("flag2":0,"flag3":255,)"), std::string::npos);
}

TEST_F(AutodumpTest, PartialRecordAtTheEndIsReported) {
  std::vector<uint8_t> autoDat(2 * kAutoSize + 32, 0);
  WriteFileBytes(dir / "AUTO.DAT", autoDat);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"AUTO.DAT"}, std::vector<std::string>{"--json", "AUTO.DAT"}}) {
    const ProcessResult result = RunAutodump(args, dir.path());
    EXPECT_EQ(result.exitCode, 0);
    // The line that names the pair, (the heading,) and the two records.
    EXPECT_EQ(Lines(result.out).size(), args.size() == 1 ? 4u : 3u) << result.out;
    EXPECT_EQ(result.err, "autodump: AUTO.DAT: the last 32 bytes do not make a whole record\n");
  }
}

}  // namespace
}  // namespace chart2auto
