// Transcoding of chart texts to the OEM code page, and trimming.

#ifndef CHART2AUTO_CONVERT_OEM_TEXT_H_
#define CHART2AUTO_CONVERT_OEM_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "records/counted_text.h"

namespace chart2auto {

// Transcodes `text` from the ANSI to the OEM code page through a private
// buffer of 1000 bytes, in pieces of 999 bytes. A zero byte ends its piece:
// it and the rest of that piece are dropped. The output holds no zero byte.
// REQUIRES: out.size() >= text.size(). Returns the number of bytes written.
size_t ToOemText(ByteSpan text, std::span<uint8_t> out);

// `text` without its leading and trailing bytes of code 0x20 or less.
ByteSpan TrimText(ByteSpan text);

}  // namespace chart2auto

#endif  // CHART2AUTO_CONVERT_OEM_TEXT_H_
