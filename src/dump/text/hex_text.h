// Bytes written as lower-case hex digits, two per byte.

#ifndef CHART2AUTO_DUMP_TEXT_HEX_TEXT_H_
#define CHART2AUTO_DUMP_TEXT_HEX_TEXT_H_

#include <cstdint>
#include <span>
#include <string>

#include "dump/io/text_buffer.h"

namespace chart2auto {

std::string HexBytes(std::span<const uint8_t> bytes);
void AppendHex(TextBuffer& out, std::span<const uint8_t> bytes);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_HEX_TEXT_H_
