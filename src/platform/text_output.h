// Text for people: the companion tools write UTF-8 to standard output and
// standard error.

#ifndef CHART2AUTO_PLATFORM_TEXT_OUTPUT_H_
#define CHART2AUTO_PLATFORM_TEXT_OUTPUT_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/platform_file.h"

namespace chart2auto {

// One write of UTF-8 text, as WriteOnce. A console shows the characters
// whatever its code page; a file or pipe gets the bytes as they are. `text`
// holds whole characters.
int32_t WriteTextOnce(PlatformHandle handle, std::span<const uint8_t> text, size_t& accepted);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_TEXT_OUTPUT_H_
