// Text built piece by piece in one block that grows as needed. The dumps
// append millions of small pieces (a comma, a key, a decimal), so the
// appends are kept inline and a writer may take room and fill it itself.

#ifndef CHART2AUTO_DUMP_IO_TEXT_BUFFER_H_
#define CHART2AUTO_DUMP_IO_TEXT_BUFFER_H_

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "records/byte_order.h"

namespace chart2auto {

// The texts of 0 to 999, each in the low bytes of a little-endian word and
// its length in the top byte: most integers in a record are lengths and
// bytes, and a table is many times quicker than std::to_chars for them.
inline constexpr auto kSmallIntegerTexts = [] {
  std::array<uint32_t, 1000> texts{};
  for (uint32_t n = 0; n < texts.size(); ++n) {
    const uint32_t size = n >= 100 ? 3 : (n >= 10 ? 2 : 1);
    uint32_t text = size << 24;
    for (uint32_t i = 0, rest = n; i < size; ++i, rest /= 10) {
      text |= ('0' + rest % 10) << (8 * (size - 1 - i));
    }
    texts[n] = text;
  }
  return texts;
}();

class TextBuffer {
 public:
  TextBuffer() : TextBuffer(kFirstCapacity) {}
  explicit TextBuffer(size_t capacity) : data_(new char[capacity]), capacity_(capacity) {}

  void Append(char c) {
    Reserve(1);
    data_[size_++] = c;
  }
  void Append(std::string_view text) {
    Reserve(text.size());
    std::memcpy(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }
  void AppendInteger(int64_t value) {
    constexpr size_t kRoom = 20;  // "-9223372036854775808"
    char* at = Room(kRoom);
    if (static_cast<uint64_t>(value) < kSmallIntegerTexts.size()) {
      const uint32_t text = kSmallIntegerTexts[static_cast<size_t>(value)];
      EncodeFixed32(reinterpret_cast<uint8_t*>(at), text);
      return CommitTo(at + (text >> 24));
    }
    CommitTo(std::to_chars(at, at + kRoom, value).ptr);
  }
  // Room for n more bytes, to be written from the returned position on and
  // then taken in by CommitTo(the end of what was written).
  char* Room(size_t n) {
    Reserve(n);
    return data_.get() + size_;
  }
  // REQUIRES: end lies within the room last taken.
  void CommitTo(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }

  std::string_view View() const { return std::string_view(data_.get(), size_); }
  size_t size() const { return size_; }
  void Clear() { size_ = 0; }

 private:
  static constexpr size_t kFirstCapacity = 4096;

  void Reserve(size_t n) {
    if (capacity_ - size_ < n) Grow(n);
  }
  void Grow(size_t n);

  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_IO_TEXT_BUFFER_H_
