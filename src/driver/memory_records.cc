/*
 * Reads records out of a byte span, keeping in rest_ the bytes not yet read.
 */
#include "driver/memory_records.h"

#include <algorithm>

#include "driver/io_error.h"

namespace chart2auto {

void MemoryRecordSource::Read(std::span<uint8_t> record, int32_t& pendingIoError) {
  // With 10 bytes left and a 32-byte record, 10 are copied, rest_ ends empty and the code is 100;
  // the record's last 22 bytes keep what they held.
  const size_t count = std::min(record.size(), rest_.size());
  std::copy_n(rest_.begin(), count, record.begin());
  rest_ = rest_.subspan(count);
  if (count < record.size()) pendingIoError = kShortReadError;
}

}  // namespace chart2auto
