// Text output on POSIX systems: terminals take UTF-8 bytes as they are.

#include "platform/text_output.h"

namespace chart2auto {

int32_t WriteTextOnce(PlatformHandle handle, std::span<const uint8_t> text, size_t& accepted) {
  return WriteOnce(handle, text, accepted);
}

}  // namespace chart2auto
