// The bundled sample converted end to end, against its AUTO.DAT kept as a
// golden file, and a sample spoilt in one field.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "records/chart_record.h"
#include "support/converter_fixture.h"
#include "support/hex.h"

namespace chart2auto {
namespace {

using SampleTest = ConverterTest;

TEST_F(SampleTest, ConvertsToTheGoldenAutoDat) {
  ExpectSilent(Convert({kSample.string()}), 0);
  EXPECT_TRUE(SameBytes(AutoDat(), ReadFileBytes(kSampleAutoDat), kAutoSize));
}

TEST_F(SampleTest, OutOfRangeChartTypeInChart5KeepsTheFourBefore) {
  std::vector<uint8_t> charts = ReadFileBytes(kSample);
  ChartRecord chart5;
  const size_t at = 5 * kChartRecordSize;
  std::copy_n(charts.begin() + at, kChartRecordSize, chart5.bytes.begin());
  chart5.SetInt32(chart_field::kChartType, 40000);
  std::copy(chart5.bytes.begin(), chart5.bytes.end(), charts.begin() + at);
  WriteFileBytes(dir / "charts.dat", charts);

  ExpectReport(Convert({"charts.dat"}), "ERangeError", "Range check error.");
  std::vector<uint8_t> golden = ReadFileBytes(kSampleAutoDat);
  golden.resize(4 * kAutoSize);
  EXPECT_TRUE(SameBytes(AutoDat(), golden, kAutoSize));
}

}  // namespace
}  // namespace chart2auto
