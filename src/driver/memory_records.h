// Records in memory: a chart file handed over as bytes, and AUTO.DAT
// collected as bytes. Neither can fail to open, and writing never runs out
// of room; only a source that ends early fails, as a short file does.

#ifndef CHART2AUTO_DRIVER_MEMORY_RECORDS_H_
#define CHART2AUTO_DRIVER_MEMORY_RECORDS_H_

#include <cstdint>
#include <span>
#include <vector>

#include "driver/record_stream.h"

namespace chart2auto {

// REQUIRES: the bytes outlive the source.
class MemoryRecordSource final : public RecordSource {
 public:
  explicit MemoryRecordSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  void Open(int32_t&) override { rest_ = bytes_; }
  // Code 100 when fewer bytes than a record remain; they are taken all the same.
  void Read(std::span<uint8_t> record, int32_t& pendingIoError) override;
  void Close(int32_t&) override { rest_ = {}; }

 private:
  std::span<const uint8_t> bytes_;
  std::span<const uint8_t> rest_;
};

class MemoryRecordSink final : public RecordSink {
 public:
  void Create(int32_t&) override { bytes_.clear(); }
  void Write(std::span<const uint8_t> record, int32_t&) override {
    bytes_.insert(bytes_.end(), record.begin(), record.end());
  }
  void Close(int32_t&) override {}

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_MEMORY_RECORDS_H_
