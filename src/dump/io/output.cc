/*
 * Flush appends the held bytes to kept memory or writes them through the platform.
 */
#include "dump/io/output.h"

namespace chart2auto {

Output::Output(PlatformHandle handle) : handle_(handle), buffer_(2 * kFlushSize) {}

void Output::Flush() {
  if (inMemory_) {
    kept_ += buffer_.View();
  } else if (!readerGone_) {
    WriteToFile();
  }
  buffer_.Clear();
}

}  // namespace chart2auto
