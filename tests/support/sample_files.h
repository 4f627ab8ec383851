// The bundled sample chart file, the record sizes and the run's length that
// tests hold the converter to, and chart files made from the sample.

#ifndef CHART2AUTO_TESTS_SUPPORT_SAMPLE_FILES_H_
#define CHART2AUTO_TESTS_SUPPORT_SAMPLE_FILES_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/temp_dir.h"

namespace chart2auto {

inline constexpr size_t kChartSize = 1304;  // one chart record
inline constexpr size_t kAutoSize = 484;    // one AUTO.DAT record
inline constexpr size_t kRunCharts = 31;    // the charts after the header that a run converts

inline const std::filesystem::path kSample =
    std::filesystem::path(CHART2AUTO_SOURCE_DIR) / "examples/sample-charts.dat";
// What the converter writes for it: its AUTO.DAT, byte for byte.
inline const std::filesystem::path kSampleAutoDat =
    std::filesystem::path(CHART2AUTO_SOURCE_DIR) / "tests/data/sample-auto.dat";

// Writes the sample cut to its first `size` bytes, or extended with bytes of
// 0xA5, to path.
inline void WriteSampleResized(const std::filesystem::path& path, size_t size) {
  std::vector<uint8_t> bytes = ReadFileBytes(kSample);
  bytes.resize(size, 0xA5);
  WriteFileBytes(path, bytes);
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_SAMPLE_FILES_H_
