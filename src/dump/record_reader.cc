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
  if (handle_ != kInvalidHandle) CloseFile(handle_);
}

bool RecordReader::Open(const std::string& name, std::string& error) {
  int32_t code = 0;
  handle_ = name == "-" ? StandardInput(code) : OpenFileToShow(name.c_str(), code);
  if (handle_ == kInvalidHandle) error = ErrorText(code);
  return handle_ != kInvalidHandle;
}

ByteSpan RecordReader::Next() {
  if (used_ + recordSize_ > filled_) Refill();
  if (used_ + recordSize_ > filled_ || recordsLeft_ == 0) return {};
  const ByteSpan record(block_.data() + used_, recordSize_);
  used_ += recordSize_;
  --recordsLeft_;
  return record;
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
  const int32_t code = ReadFully(handle_, std::span(block_.data(), wanted), delivered);
  filled_ = delivered;
  used_ = 0;
  if (code != 0) {
    error_ = ErrorText(code);
    filled_ = 0;
  }
  ended_ = code != 0 || delivered < wanted;
}

}  // namespace chart2auto
