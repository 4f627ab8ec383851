/*
 * Flushing appends the buffer to kept_ in memory, or writes it through WriteToFile, then empties
 * it.
 */
#include "dump/output.h"

namespace chart2auto {

Output::Output(PlatformHandle handle) : handle_(handle) {
  buffer_.reserve(2 * kFlushSize);
}

void Output::Flush() {
  if (inMemory_) {
    kept_ += buffer_;
  } else {
    WriteToFile();
  }
  buffer_.clear();
}

}  // namespace chart2auto
