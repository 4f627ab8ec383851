// What a watched run tells its observer: each record before it is read, each
// chart as prepared before it is converted, and where a failure stopped it;
// and that watching changes nothing in what the run writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/failure.h"
#include "convert/prepare_chart.h"
#include "driver/memory_records.h"
#include "driver/run_conversion.h"
#include "support/hex.h"
#include "support/run_chart_files.h"
#include "support/sample_files.h"

namespace chart2auto {
namespace {

// Keeps what it is told, as "read K" and "convert K"; the prepared charts
// and the conversion's position are kept too.
class Recorder final : public RunObserver {
 public:
  void ReadingRecord(int record) override { told.push_back("read " + std::to_string(record)); }
  ConversionPosition* ConvertingChart(int chart, const ChartRecord& prepared) override {
    told.push_back("convert " + std::to_string(chart));
    preparedCharts.push_back(prepared);
    return &position;
  }

  std::vector<std::string> told;
  std::vector<ChartRecord> preparedCharts;
  ConversionPosition position;
};

ChartRecord PreparedRecord(const std::vector<uint8_t>& file, size_t record) {
  ChartRecord chart;
  std::memcpy(chart.bytes.data(), file.data() + record * kChartSize, kChartSize);
  PrepareChart(chart);
  return chart;
}

TEST(RunObserverTest, IsToldEveryRecordBeforeItsReadAndEveryChartAsPrepared) {
  const std::vector<uint8_t> sample = ReadFileBytes(kSample);
  MemoryRecordSource source(sample);
  MemoryRecordSink sink;
  Recorder recorder;
  ASSERT_EQ(RunConversion(source, sink, recorder), kExitSuccess);

  std::vector<std::string> expected = {"read 0"};
  for (size_t k = 1; k <= kRunCharts; ++k) {
    expected.push_back("read " + std::to_string(k));
    expected.push_back("convert " + std::to_string(k));
  }
  EXPECT_EQ(recorder.told, expected);
  ASSERT_EQ(recorder.preparedCharts.size(), kRunCharts);
  for (size_t k = 1; k <= kRunCharts; ++k) {
    EXPECT_EQ(recorder.preparedCharts[k - 1].bytes, PreparedRecord(sample, k).bytes)
        << "chart " << k;
  }
  // A conversion that keeps its position writes the same records.
  EXPECT_TRUE(SameBytes(sink.bytes(), ReadFileBytes(kSampleAutoDat), kAutoSize));
}

struct StopCase {
  const char* what;
  std::vector<uint8_t> file;
  std::string lastTold;
  const char* failureClass;
  std::optional<ConversionStep> step;  // for a failure in a conversion
};

TEST(RunObserverTest, LastThingToldNamesWhereAFailureStopped) {
  const StopCase cases[] = {
      {"an empty file", {}, "read 0", "EInOutError", std::nullopt},
      {"a header one byte short", ChartFileWith(0, Unchanged, kChartSize - 1), "read 0",
       "EInOutError", std::nullopt},
      {"9 charts and 7 bytes", ChartFileWith(0, Unchanged, 10 * kChartSize + 7), "read 10",
       "EInOutError", std::nullopt},
      {"chartType out of int16 in chart 5",
       ChartFileWith(5, [](ChartBuilder& c) { c.ChartType(40000); }), "convert 5", "ERangeError",
       ConversionStep::kCodes},
      {"a cusp too large for a six-byte real in chart 31",
       ChartFileWith(31, [](ChartBuilder& c) { c.Cusp(3, 1e300); }), "convert 31", "EOverflow",
       ConversionStep::kCusps},
  };
  for (const StopCase& c : cases) {
    MemoryRecordSource source(c.file);
    MemoryRecordSink sink;
    Recorder recorder;
    try {
      RunConversion(source, sink, recorder);
      ADD_FAILURE() << c.what << ": the run did not fail";
      continue;
    } catch (const Exception& failure) {
      EXPECT_STREQ(failure.ClassName(), c.failureClass) << c.what;
    }
    ASSERT_FALSE(recorder.told.empty()) << c.what;
    EXPECT_EQ(recorder.told.back(), c.lastTold) << c.what;
    if (c.step) {
      EXPECT_EQ(recorder.position.step, *c.step) << c.what;
      const size_t chart = recorder.preparedCharts.size();
      EXPECT_EQ(recorder.preparedCharts.back().bytes, PreparedRecord(c.file, chart).bytes)
          << c.what;
    }
  }
}

}  // namespace
}  // namespace chart2auto
