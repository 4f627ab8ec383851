/*
 * Copies the text into a larger block when a reserve finds too little room.
 */
#include "dump/io/text_buffer.h"

#include <algorithm>

namespace chart2auto {

void TextBuffer::Grow(size_t n) {
  // At least doubles: capacity 4096, size 4090 and n 10 give 8192.
  const size_t capacity = std::max(2 * capacity_, size_ + n);
  std::unique_ptr<char[]> data(new char[capacity]);
  std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

}  // namespace chart2auto
