#include "dump/io/record_reader.h"

#include <algorithm>

namespace chart2auto {
namespace {

// Big enough that a read call carries many records, small enough to stay
// in the processor's cache.
constexpr size_t kBlockBytes = 64 * 1024;

}  // namespace

RecordReader::RecordReader(size_t recordSize, uint64_t maxRecords)
    : recordSize_(recordSize),
      recordsLeft_(maxRecords),
      block_(std::max<size_t>(1, kBlockBytes / recordSize) * recordSize) {}

RecordReader::~RecordReader() {
  if (handle_ != kInvalidHandle) CloseFile();
}

ByteSpan RecordReader::Next() {
  if (used_ + recordSize_ > filled_) Refill();
  if (used_ + recordSize_ > filled_ || recordsLeft_ == 0) return {};
  const ByteSpan record(block_.data() + used_, recordSize_);
  used_ += recordSize_;
  --recordsLeft_;
  return record;
}

uint64_t RecordReader::Skip(uint64_t records) {
  records = std::min(records, recordsLeft_);
  // The whole records left in the block, then the input itself, which a
  // block holds no part of once its whole records are used (see Refill).
  uint64_t passed = std::min<uint64_t>(records, (filled_ - used_) / recordSize_);
  used_ += static_cast<size_t>(passed) * recordSize_;
  if (passed < records && used_ == filled_ && !ended_ && error_.empty()) {
    passed += SkipInInput(records - passed);
  }
  recordsLeft_ -= passed;
  while (passed < records && !Next().empty()) ++passed;
  return passed;
}

void RecordReader::ThrowIfFailed() const {
  if (Failed())
    throw DumpFailure(DumpFailure::Kind::kInput, "cannot read " + name_ + ": " + error_);
}

ByteSpan RecordReader::Remainder() const {
  if (!ended_ || !error_.empty() || used_ >= filled_) return {};
  return ByteSpan(block_.data() + used_, filled_ - used_);
}

// Only when every record of the block is used, so a partial record is only
// ever the input's last bytes. The bytes that arrived before a failed read
// are kept: their whole records are handed out before the failure shows.
void RecordReader::Refill() {
  if (ended_ || recordsLeft_ == 0 || !error_.empty()) return;
  const size_t blockRecords = block_.size() / recordSize_;
  const size_t wanted =
      recordsLeft_ < blockRecords ? static_cast<size_t>(recordsLeft_) * recordSize_ : block_.size();
  size_t delivered = 0;
  error_ = ReadBlock(std::span(block_.data(), wanted), delivered);
  filled_ = delivered;
  used_ = 0;
  ended_ = !error_.empty() || delivered < wanted;
}

uint64_t RecordReader::SkipInInput(uint64_t records) {
  if (!memory_) return SkipInFile(records);
  const uint64_t passed = std::min<uint64_t>(records, memory_->size() / recordSize_);
  *memory_ = memory_->subspan(static_cast<size_t>(passed) * recordSize_);
  return passed;
}

std::string RecordReader::ReadBlock(std::span<uint8_t> into, size_t& delivered) {
  if (!memory_) return ReadFromFile(into, delivered);
  delivered = std::min(into.size(), memory_->size());
  std::copy_n(memory_->begin(), delivered, into.begin());
  *memory_ = memory_->subspan(delivered);
  return {};
}

}  // namespace chart2auto
