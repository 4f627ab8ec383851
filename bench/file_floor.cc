/*
 * Does a run's file work without converting: CopyLikeARun opens the chart file and kAutoFileName,
 * emptying the latter, and Copy skips the header record, then passes each chart record's leading
 * bytes to the output through one stack buffer.
 */
#include "file_floor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "driver/run_facts.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

constexpr size_t kChartSize = kChartRecordSize;
constexpr size_t kAutoSize = kAutoRecordSize;

// Each write comes from the read buffer, so kAutoSize must not exceed kChartSize; any short read
// or write returns false at once.
bool Copy(int in, int out) {
  std::array<uint8_t, kChartSize> chart;
  if (read(in, chart.data(), kChartSize) != static_cast<ssize_t>(kChartSize)) return false;
  for (int k = 0; k < kChartsPerRun; ++k) {
    if (read(in, chart.data(), kChartSize) != static_cast<ssize_t>(kChartSize)) return false;
    if (write(out, chart.data(), kAutoSize) != static_cast<ssize_t>(kAutoSize)) return false;
  }
  return true;
}

}  // namespace

bool CopyLikeARun(const char* chartFileName) {
  struct stat status;
  const int in = open(chartFileName, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (in < 0) return false;
  const int out = open(kAutoFileName, O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  const bool ok = out >= 0 && fstat(in, &status) == 0 && fstat(out, &status) == 0 &&
                  ftruncate(out, 0) == 0 && Copy(in, out);
  if (out >= 0) close(out);
  close(in);
  return ok;
}

}  // namespace chart2auto
