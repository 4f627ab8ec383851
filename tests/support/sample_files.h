// The bundled sample chart file, and chart files made from it for tests.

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

inline const std::filesystem::path kSample =
    std::filesystem::path(CHART2AUTO_SOURCE_DIR) / "examples/sample-charts.dat";

// Writes the sample cut to its first `size` bytes, or extended with bytes of
// 0xA5, to path.
inline void WriteSampleResized(const std::filesystem::path& path, size_t size) {
  std::vector<uint8_t> bytes = ReadFileBytes(kSample);
  bytes.resize(size, 0xA5);
  WriteFileBytes(path, bytes);
}

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_SAMPLE_FILES_H_
