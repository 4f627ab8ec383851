#include "dump/record_reader.h"

#include <algorithm>

namespace chart2auto {
namespace {

// Big enough that a read call carries many records, small enough to stay
// in the processor's cache.
constexpr size_t kBlockBytes = 64 * 1024;

}  // namespace

RecordReader::RecordReader(size_t recordSize, size_t maxRecords)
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

size_t RecordReader::Skip(size_t records) {
  records = std::min(records, recordsLeft_);
  // The whole records left in the block, then the input itself, which a
  // block holds no part of once its whole records are used (see Refill).
  size_t passed = std::min(records, (filled_ - used_) / recordSize_);
  used_ += passed * recordSize_;
  if (passed < records && used_ == filled_ && !ended_ && error_.empty()) {
    passed += SkipInInput(records - passed);
  }
  recordsLeft_ -= passed;
  while (passed < records && !Next().empty()) ++passed;
  return passed;
}

ByteSpan RecordReader::Remainder() const {
  if (!ended_ || used_ >= filled_) return {};
  return ByteSpan(block_.data() + used_, filled_ - used_);
}

// Only when every record of the block is used, so a partial record is only
// ever the input's last bytes.
void RecordReader::Refill() {
  if (ended_ || recordsLeft_ == 0 || !error_.empty()) return;
  const size_t wanted =
      recordsLeft_ < block_.size() / recordSize_ ? recordsLeft_ * recordSize_ : block_.size();
  size_t delivered = 0;
  error_ = ReadBlock(std::span(block_.data(), wanted), delivered);
  filled_ = error_.empty() ? delivered : 0;
  used_ = 0;
  ended_ = !error_.empty() || delivered < wanted;
}

size_t RecordReader::SkipInInput(size_t records) {
  if (!memory_) return SkipInFile(records);
  const size_t passed = std::min(records, memory_->size() / recordSize_);
  *memory_ = memory_->subspan(passed * recordSize_);
  return passed;
}

std::string RecordReader::ReadBlock(std::span<uint8_t> into, size_t& delivered) {
  if (!memory_) return ReadFromFile(into, delivered);
  delivered = std::min(into.size(), memory_->size());
  std::copy_n(memory_->begin(), delivered, into.begin());
  *memory_ = memory_->subspan(delivered);
  return {};
}

ByteSpan NextSelected(RecordReader& reader, const RecordList& selected, size_t& number) {
  const std::optional<size_t> next = selected.NextFrom(number);
  if (!next) return {};
  reader.Skip(*next - number);
  number = *next;
  return reader.Next();
}

}  // namespace chart2auto
