// autodump --check against chart files with one fault each, and against the
// converter itself: the check must foresee the converter's own report.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autodump_runner.h"
#include "support/chart_builder.h"
#include "support/report_check.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

// A header record and 31 charts that convert, with one chart changed, then
// cut to `size` bytes or padded with 0xA5 bytes when size is given.
std::vector<uint8_t> ChartFileWith(size_t changedChart, std::function<void(ChartBuilder&)> change,
                                   std::optional<size_t> size = std::nullopt) {
  std::vector<ChartRecord> charts;
  for (size_t k = 1; k <= 31; ++k) {
    ChartBuilder chart;
    chart.Name("Chart " + std::to_string(k)).JulianDay(2451545.0 + static_cast<double>(k));
    if (k == changedChart) change(chart);
    charts.push_back(chart.Build());
  }
  std::vector<uint8_t> file = ChartFile(ChartBuilder().Build(), charts);
  if (size) file.resize(*size, 0xA5);
  return file;
}

void Unchanged(ChartBuilder&) {}

struct CheckCase {
  const char* what;
  std::vector<uint8_t> file;
  int exitCode;
  std::string report;
};

std::vector<CheckCase> Cases() {
  return {
      {"all charts convert", ChartFileWith(0, Unchanged), 0, "charts.dat: all 31 charts convert\n"},
      {"chartType out of int16 in chart 5",
       ChartFileWith(5, [](ChartBuilder& c) { c.ChartType(40000); }), 1,
       "charts.dat: chart 5 would stop the run; AUTO.DAT would hold the 4 records before it\n"
       "  step:    houseSystem, chartType and chartVariant to 16 bits\n"
       "  field:   chartType, from the chart's chartType\n"
       "  value:   40000\n"
       "  failure: ERangeError: Range check error.\n"},
      {"auxReal2 too large in chart 9",
       ChartFileWith(9, [](ChartBuilder& c) { c.AuxReal(2, 1e39); }), 1,
       "charts.dat: chart 9 would stop the run; AUTO.DAT would hold the 8 records before it\n"
       "  step:    auxReal2, auxReal3 and auxReal4\n"
       "  field:   auxReal2, from the chart's auxReal2\n"
       "  value:   1e+39\n"
       "  failure: EOverflow: Floating point overflow.\n"},
      {"signalling NaN in chart 1",
       ChartFileWith(1, [](ChartBuilder& c) { c.DoubleBits(CuspOffset(2), 0x7FF0000000000001); }),
       1,
       "charts.dat: chart 1 would stop the run; AUTO.DAT would stay empty\n"
       "  step:    cusps 1 to 6\n"
       "  field:   cusps[2], from the chart's cusps[2]\n"
       "  value:   sNaN 0x7FF0000000000001\n"
       "  failure: EInvalidOp: Invalid floating point operation.\n"},
      {"file of 10 records", ChartFileWith(0, Unchanged, 10 * kChartRecordSize), 1,
       "warning: charts.dat holds 10 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "charts.dat: chart 10 would stop the run; AUTO.DAT would hold the 9 records before it\n"
       "  step:    reading chart 10: the file ends before it\n"
       "  failure: EInOutError: Read beyond end of file.\n"},
      {"partial record among the charts", ChartFileWith(0, Unchanged, 20 * kChartRecordSize + 7), 1,
       "warning: charts.dat holds 20 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "warning: charts.dat ends in 7 bytes that do not make a whole record of 1304 bytes\n"
       "charts.dat: chart 20 would stop the run; AUTO.DAT would hold the 19 records before it\n"
       "  step:    reading chart 20: the file ends 7 bytes into it\n"
       "  failure: EInOutError: Read beyond end of file.\n"},
      // A run reads no further than chart 31, nor does the check.
      {"partial record after the last chart read",
       ChartFileWith(0, Unchanged, 33 * kChartRecordSize + 100), 0,
       "charts.dat: all 31 charts convert\n"},
      {"empty file",
       {},
       1,
       "warning: charts.dat holds 0 whole records; a run reads 32, the header record and 31 "
       "charts\n"
       "charts.dat: the header record is not whole; the run would stop before the first chart "
       "and leave AUTO.DAT empty\n"
       "  step:    reading the header record: the file ends before it\n"
       "  failure: EInOutError: Read beyond end of file.\n"},
  };
}

TEST(AutodumpCheckTest, NamesTheChartStepFieldAndFailure) {
  for (const CheckCase& c : Cases()) {
    TempDir dir;
    WriteFileBytes(dir / "charts.dat", c.file);
    const ProcessResult result = RunAutodump({"--check", "charts.dat"}, dir.path());
    EXPECT_EQ(result.exitCode, c.exitCode) << c.what;
    EXPECT_EQ(result.out, c.report) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
  }
}

// The chart number and the failure in the "failure:" line, read from a check
// report; 0 and empty texts when all charts convert.
struct Foreseen {
  size_t chart = 0;
  std::string className;
  std::string message;
};

Foreseen ReadReport(const std::string& report) {
  Foreseen foreseen;
  const size_t chart = report.find(": chart ");
  if (chart != std::string::npos) foreseen.chart = std::stoul(report.substr(chart + 8));
  const size_t failure = report.find("  failure: ");
  if (failure == std::string::npos) return foreseen;
  const std::string line = report.substr(failure + 11, report.find('\n', failure) - failure - 11);
  foreseen.className = line.substr(0, line.find(": "));
  foreseen.message = line.substr(line.find(": ") + 2);
  return foreseen;
}

TEST(AutodumpCheckTest, ForeseesTheConvertersOwnRun) {
  for (const CheckCase& c : Cases()) {
    TempDir dir;
    WriteFileBytes(dir / "charts.dat", c.file);
    const Foreseen foreseen = ReadReport(RunAutodump({"--check", "charts.dat"}, dir.path()).out);
    ProcessOptions options;
    options.args = {"charts.dat"};
    options.workDir = dir.path().string();
    const ProcessResult run = RunConverter(options);

    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    if (c.exitCode == 0) {
      EXPECT_EQ(run.out, "") << c.what;
      EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), kRunCharts * kAutoSize) << c.what;
      continue;
    }
    EXPECT_TRUE(IsReport(run.out, foreseen.className, foreseen.message)) << c.what;
    const size_t written = foreseen.chart == 0 ? 0 : foreseen.chart - 1;
    EXPECT_EQ(fs::file_size(dir / "AUTO.DAT"), written * kAutoSize) << c.what;
  }
}

}  // namespace
}  // namespace chart2auto
