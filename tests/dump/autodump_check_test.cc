// autodump --check against chart files with one fault each, and against the
// converter itself: the check must foresee the converter's own report.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "dump/text/json_writer.h"
#include "support/chart_builder.h"
#include "support/report_check.h"
#include "support/run_chart_files.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

// --check --json when the file ends before a record that a run reads.
std::string ReadingStopJson(size_t chart, size_t partialRecordBytes) {
  // The chart that the read stops at also equals the number of whole records in the file. For
  // example, 10 whole records are the header and charts 1 to 9, so chart 10 is the first one
  // missing.
  const std::string whole = std::to_string(chart);
  // Only the charts before the stopping one reach AUTO.DAT. The guard keeps a header that is not
  // whole (chart 0) at 0 records instead of wrapping the unsigned `chart - 1` to its maximum.
  return R"({"succeeds":false,"autoDatRecords":)" + std::to_string(chart == 0 ? 0 : chart - 1) +
         R"(,"wholeRecords":)" + whole + R"(,"partialRecordBytes":)" +
         std::to_string(partialRecordBytes) + R"(,"codePages":"1252/437","stop":{"chart":)" +
         whole +
         R"(,"stage":"reading","step":"reading the record","autoField":null,"autoOffset":null,)"
         R"("chartField":null,"chartOffset":null,"value":null,"failureClass":"EInOutError",)"
         R"("failureMessage":"Read beyond end of file.","report":"Exception EInOutError in )"
         R"(module chart2auto at 00000000.\u000aRead beyond end of file.\u000d\u000a"}})"
         "\n";
}

// Every file as the table of --check and as the object of --check --json.
struct CheckCase {
  // This label is streamed after every failed expectation, so a failure names its case.
  const char* what;
  // These bytes are written as charts.dat. The empty-file case leaves the vector empty.
  std::vector<uint8_t> file;
  // The exit code is 0 when every chart converts and 1 when the check foresees a stop. The
  // converter's own run must exit the same way.
  int exitCode;
  // This is the text of --check without the code-page line, which the tests prepend.
  std::string report;
  // This is the one line that --check --json prints, newline included.
  std::string json;
};

// In the partial-record case, 20 * 1304 + 7 bytes give 20 whole records, the header and charts 1
// to 19, so chart 20 ends 7 bytes in. The case with 33 records plus 100 bytes matches the
// unchanged file, because nothing past chart 31 is read.
std::vector<CheckCase> Cases() {
  return {
      {"all charts convert", ChartFileWith(0, Unchanged), 0, "charts.dat: all 31 charts convert\n",
       R"({"succeeds":true,"autoDatRecords":31,"wholeRecords":32,"partialRecordBytes":0,"codePages":"1252/437",)"
       R"("stop":null})"
       "\n"},
      {"chartType out of int16 in chart 5",
       ChartFileWith(5, [](ChartBuilder& c) { c.ChartType(40000); }), 1,
       "charts.dat: chart 5 would stop the run; AUTO.DAT would hold the 4 records before it\n"
       "  step:    houseSystem, chartType and chartVariant to 16 bits\n"
       "  field:   chartType, from the chart's chartType\n"
       "  value:   40000\n"
       "  failure: ERangeError: Range check error.\n",
       R"({"succeeds":false,"autoDatRecords":4,"wholeRecords":32,"partialRecordBytes":0,"codePages":"1252/437",)"
       R"("stop":{"chart":5,"stage":"converting",)"
       R"("step":"houseSystem, chartType and chartVariant to 16 bits",)"
       R"("autoField":"chartType","autoOffset":397,"chartField":"chartType","chartOffset":1160,)"
       R"("value":40000,"failureClass":"ERangeError","failureMessage":"Range check error.",)"
       R"("report":"Exception ERangeError in module chart2auto at 00000000.\u000a)"
       R"(Range check error.\u000d\u000a"}})"
       "\n"},
      {"auxReal2 too large in chart 9",
       ChartFileWith(9, [](ChartBuilder& c) { c.AuxReal(2, 1e39); }), 1,
       "charts.dat: chart 9 would stop the run; AUTO.DAT would hold the 8 records before it\n"
       "  step:    auxReal2, auxReal3 and auxReal4\n"
       "  field:   auxReal2, from the chart's auxReal2\n"
       "  value:   1e+39\n"
       "  failure: EOverflow: Floating point overflow.\n",
       R"({"succeeds":false,"autoDatRecords":8,"wholeRecords":32,"partialRecordBytes":0,"codePages":"1252/437",)"
       R"("stop":{"chart":9,"stage":"converting","step":"auxReal2, auxReal3 and auxReal4",)"
       R"("autoField":"auxReal2","autoOffset":367,"chartField":"auxReal2","chartOffset":1096,)"
       R"("value":1e+39,"failureClass":"EOverflow","failureMessage":"Floating point overflow.",)"
       R"("report":"Exception EOverflow in module chart2auto at 00000000.\u000a)"
       R"(Floating point overflow.\u000d\u000a"}})"
       "\n"},
      {"signalling NaN in chart 1",
       ChartFileWith(1, [](ChartBuilder& c) { c.DoubleBits(CuspOffset(2), 0x7FF0000000000001); }),
       1,
       "charts.dat: chart 1 would stop the run; AUTO.DAT would stay empty\n"
       "  step:    cusps 1 to 6\n"
       "  field:   cusps[2], from the chart's cusps[2]\n"
       "  value:   sNaN 0x7FF0000000000001\n"
       "  failure: EInvalidOp: Invalid floating point operation.\n",
       R"({"succeeds":false,"autoDatRecords":0,"wholeRecords":32,"partialRecordBytes":0,"codePages":"1252/437",)"
       R"("stop":{"chart":1,"stage":"converting","step":"cusps 1 to 6",)"
       R"("autoField":"cusps[2]","autoOffset":85,"chartField":"cusps[2]","chartOffset":176,)"
       R"("value":"sNaN 0x7FF0000000000001","failureClass":"EInvalidOp",)"
       R"("failureMessage":"Invalid floating point operation.",)"
       R"("report":"Exception EInvalidOp in module chart2auto at 00000000.\u000a)"
       R"(Invalid floating point operation.\u000d\u000a"}})"
       "\n"},
      {"file of 10 records", ChartFileWith(0, Unchanged, 10 * kChartRecordSize), 1,
       "warning: charts.dat holds 10 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "charts.dat: chart 10 would stop the run; AUTO.DAT would hold the 9 records before it\n"
       "  step:    reading chart 10: the file ends before it\n"
       "  failure: EInOutError: Read beyond end of file.\n",
       ReadingStopJson(10, 0)},
      {"partial record among the charts", ChartFileWith(0, Unchanged, 20 * kChartRecordSize + 7), 1,
       "warning: charts.dat holds 20 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "warning: charts.dat ends in 7 bytes that do not make a whole record of 1304 bytes\n"
       "charts.dat: chart 20 would stop the run; AUTO.DAT would hold the 19 records before it\n"
       "  step:    reading chart 20: the file ends 7 bytes into it\n"
       "  failure: EInOutError: Read beyond end of file.\n",
       ReadingStopJson(20, 7)},
      // A run reads no further than chart 31, nor does the check.
      {"partial record after the last chart read",
       ChartFileWith(0, Unchanged, 33 * kChartRecordSize + 100), 0,
       "charts.dat: all 31 charts convert\n",
       R"({"succeeds":true,"autoDatRecords":31,"wholeRecords":32,"partialRecordBytes":0,"codePages":"1252/437",)"
       R"("stop":null})"
       "\n"},
      {"empty file",
       {},
       1,
       "warning: charts.dat holds 0 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "charts.dat: the header record is not whole; the run would stop before the first chart "
       "and leave AUTO.DAT empty\n"
       "  step:    reading the header record: the file ends before it\n"
       "  failure: EInOutError: Read beyond end of file.\n",
       ReadingStopJson(0, 0)},
      {"header record not whole", ChartFileWith(0, Unchanged, 1000), 1,
       "warning: charts.dat holds 0 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "warning: charts.dat ends in 1000 bytes that do not make a whole record of 1304 bytes\n"
       "charts.dat: the header record is not whole; the run would stop before the first chart "
       "and leave AUTO.DAT empty\n"
       "  step:    reading the header record: the file ends 1000 bytes into it\n"
       "  failure: EInOutError: Read beyond end of file.\n",
       ReadingStopJson(0, 1000)},
  };
}

// The tests run where no locale names a pair: the pair is a US system's.
constexpr char kUsPairLine[] = "Code pages 1252/437: charts converted from ANSI 1252 to OEM 437\n";

// Each case gets a fresh directory, so one case's charts.dat or AUTO.DAT never reaches the next. A
// foreseen stop still goes to standard output, leaving standard error empty.
TEST(AutodumpCheckTest, NamesTheChartStepFieldAndFailure) {
  for (const CheckCase& c : Cases()) {
    TempDir dir;
    WriteFileBytes(dir / "charts.dat", c.file);
    const ProcessResult result = RunAutodump({"--check", "charts.dat"}, dir.path());
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(result.out, kUsPairLine + c.report) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
  }
}

// With --json, the pair appears only as the "codePages" field, so the output is exactly the case's
// object with no line before it.
TEST(AutodumpCheckTest, TellsTheSameAsOneJsonObject) {
  for (const CheckCase& c : Cases()) {
    TempDir dir;
    WriteFileBytes(dir / "charts.dat", c.file);
    const ProcessResult result = RunAutodump({"--check", "--json", "charts.dat"}, dir.path());
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(result.out, c.json) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
  }
}

// The chart number and the failure in the "failure:" line, read from a check
// report; 0 and empty texts when all charts convert.
struct Foreseen {
  // The ": chart " search does not match "charts.dat:" or "1252/437: charts", because of its
  // trailing space. The header-not-whole reports have no such phrase, so they leave the chart at
  // 0.
  size_t chart = 0;
  std::string className;
  std::string message;
};

// `stoul` reads the digits after the 8-character ": chart " and stops at the following space. For
// example, "charts.dat: chart 5 would stop" gives 5. The failure line starts 11 characters after "
// failure: " and runs up to its newline.
Foreseen ReadReport(const std::string& report) {
  Foreseen foreseen;
  const size_t chart = report.find(": chart ");
  if (chart != std::string::npos) foreseen.chart = std::stoul(report.substr(chart + 8));
  const size_t failure = report.find("  failure: ");
  if (failure == std::string::npos) return foreseen;
  const std::string line = report.substr(failure + 11, report.find('\n', failure) - failure - 11);
  // The line is split at its first ": ", so "ERangeError: Range check error." gives the class
  // "ERangeError". The message keeps any later colons.
  foreseen.className = line.substr(0, line.find(": "));
  foreseen.message = line.substr(line.find(": ") + 2);
  return foreseen;
}

// The converter's report with its code offset, which is the converter's
// own, given as 00000000, as --check --json gives it.
std::string WithoutCodeOffset(std::string report) {
  // The check prints "00000000" for the converter's code address, so the 8 characters after the
  // first " at " are overwritten to match. The size test requires " at " plus 8 characters to be
  // present before replacing them.
  const size_t at = report.find(" at ");
  if (at != std::string::npos && report.size() >= at + 12) report.replace(at + 4, 8, "00000000");
  return report;
}

// Both check runs finish before the converter runs in the same directory. The converter's exit
// code, the records it writes and its report are then held against what the check foresaw.
TEST(AutodumpCheckTest, ForeseesTheConvertersOwnRun) {
  for (const CheckCase& c : Cases()) {
    TempDir dir;
    WriteFileBytes(dir / "charts.dat", c.file);
    const Foreseen foreseen = ReadReport(RunAutodump({"--check", "charts.dat"}, dir.path()).out);
    const std::string json = RunAutodump({"--check", "--json", "charts.dat"}, dir.path()).out;
    ProcessOptions options;
    options.args = {"charts.dat"};
    options.workDir = dir.path().string();
    const ProcessResult run = RunConverter(options);

    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    // Integer division counts only whole AUTO.DAT records. `file_size` throws if the converter
    // left no AUTO.DAT, so every case needs the file written, even a run that stops at chart 1.
    const size_t written = fs::file_size(dir / "AUTO.DAT") / kAutoSize;
    // The commas on both sides pin the whole number, so a written count of 4 cannot match
    // "autoDatRecords":40.
    EXPECT_NE(json.find(",\"autoDatRecords\":" + std::to_string(written) + ","), std::string::npos)
        << c.what << ": " << json;
    // In a successful run the converter prints nothing and writes all `kRunCharts` records.
    // `rfind` at position 0 tests that the JSON starts with "succeeds":true.
    if (c.exitCode == 0) {
      EXPECT_EQ(run.out, "") << c.what;
      EXPECT_EQ(written, kRunCharts) << c.what;
      EXPECT_EQ(json.rfind("{\"succeeds\":true,", 0), 0u) << c.what;
      continue;
    }
    EXPECT_TRUE(IsReport(run.out, foreseen.className, foreseen.message)) << c.what;
    // A stop at chart n leaves n - 1 records, and a header that is not whole leaves none.
    EXPECT_EQ(written, foreseen.chart == 0 ? 0 : foreseen.chart - 1) << c.what;
    std::string report;
    AppendJsonString(report, WithoutCodeOffset(run.out));
    EXPECT_TRUE(json.ends_with(",\"report\":" + report + "}}\n")) << c.what << ": " << json;
  }
}

}  // namespace
}  // namespace chart2auto
