// The bundled sample converted end to end, against its AUTO.DAT kept as a
// golden file, and a sample spoilt in one field.

#include <gtest/gtest.h>

#include <filesystem>

#include "records/chart_record.h"
#include "support/hex.h"
#include "support/process.h"
#include "support/report_check.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

namespace fs = std::filesystem;

const fs::path kSource(CHART2AUTO_SOURCE_DIR);

ProcessResult ConvertIn(const TempDir& dir, const fs::path& chartFile) {
  ProcessOptions options;
  options.args = {chartFile.string()};
  options.workDir = dir.path();
  return RunConverter(options);
}

TEST(SampleTest, ConvertsToTheGoldenAutoDat) {
  TempDir dir;
  const ProcessResult result = ConvertIn(dir, kSample);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_TRUE(SameBytes(ReadFileBytes(dir / "AUTO.DAT"),
                        ReadFileBytes(kSource / "tests/data/sample-auto.dat"), kAutoSize));
}

TEST(SampleTest, OutOfRangeChartTypeInChart5KeepsTheFourBefore) {
  TempDir dir;
  std::vector<uint8_t> charts = ReadFileBytes(kSample);
  ChartRecord chart5;
  const size_t at = 5 * kChartRecordSize;
  std::copy_n(charts.begin() + at, kChartRecordSize, chart5.bytes.begin());
  chart5.SetInt32(chart_field::kChartType, 40000);
  std::copy(chart5.bytes.begin(), chart5.bytes.end(), charts.begin() + at);
  WriteFileBytes(dir / "charts.dat", charts);

  const ProcessResult result = ConvertIn(dir, dir / "charts.dat");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(IsReport(result.out, "ERangeError", "Range check error."));
  std::vector<uint8_t> golden = ReadFileBytes(kSource / "tests/data/sample-auto.dat");
  golden.resize(4 * kAutoSize);
  EXPECT_TRUE(SameBytes(ReadFileBytes(dir / "AUTO.DAT"), golden, kAutoSize));
}

}  // namespace
}  // namespace chart2auto
