// The run over records in memory, as the browser module makes it: the same
// AUTO.DAT as the console's run, and the same failure at the same record.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "base/failure.h"
#include "driver/io_error.h"
#include "driver/memory_records.h"
#include "driver/run_conversion.h"
#include "support/hex.h"
#include "support/sample_files.h"
#include "support/temp_dir.h"

namespace chart2auto {
namespace {

const std::filesystem::path kSampleAutoDat =
    std::filesystem::path(CHART2AUTO_SOURCE_DIR) / "tests/data/sample-auto.dat";

TEST(MemoryRunTest, SampleGivesTheGoldenAutoDat) {
  const std::vector<uint8_t> charts = ReadFileBytes(kSample);
  MemoryRecordSource source(charts);
  MemoryRecordSink sink;
  EXPECT_EQ(RunConversion(source, sink), kExitSuccess);
  EXPECT_TRUE(SameBytes(sink.bytes(), ReadFileBytes(kSampleAutoDat), kAutoSize));
}

// A partial record counts as missing; the records before it stay written.
TEST(MemoryRunTest, ShortSourceStopsWithCode100AfterTheWholeCharts) {
  for (const size_t size : {size_t{0}, kChartSize - 1, 10 * kChartSize, 20 * kChartSize + 7}) {
    std::vector<uint8_t> charts = ReadFileBytes(kSample);
    charts.resize(size);
    MemoryRecordSource source(charts);
    MemoryRecordSink sink;
    try {
      RunConversion(source, sink);
      ADD_FAILURE() << size << " bytes: the run did not fail";
    } catch (const EInOutError& failure) {
      EXPECT_EQ(failure.Code(), kShortReadError) << size;
    }
    const size_t wholeRecords = size / kChartSize;
    const size_t written = wholeRecords == 0 ? 0 : wholeRecords - 1;
    EXPECT_EQ(sink.bytes().size(), written * kAutoSize) << size << " bytes";
    std::vector<uint8_t> golden = ReadFileBytes(kSampleAutoDat);
    golden.resize(written * kAutoSize);
    EXPECT_EQ(sink.bytes(), golden) << size << " bytes";
  }
}

}  // namespace
}  // namespace chart2auto
