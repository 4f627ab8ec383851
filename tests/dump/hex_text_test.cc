// Hex of record bytes (hex_text.h), written sixteen bytes at a time, against
// the standard streams' hex: every byte value at every position of texts
// whose lengths fall before, on and after the blocks of sixteen.

#include "dump/text/hex_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace chart2auto {
namespace {

std::string ReferenceHex(const std::vector<uint8_t>& bytes) {
  std::ostringstream hex;
  hex << std::hex << std::setfill('0');
  for (uint8_t byte : bytes) hex << std::setw(2) << unsigned{byte};
  return hex.str();
}

TEST(HexTextTest, EveryByteAtEveryPositionAsTheStreamsWriteIt) {
  for (size_t size : {0, 1, 15, 16, 17, 31, 32, 33, 88, 122}) {
    for (unsigned first = 0; first < 256; ++first) {
      std::vector<uint8_t> bytes(size);
      for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + 37 * i);
      TextBuffer out;
      out.Append("x");  // after other text, as in a record's line
      AppendHex(out, bytes);
      EXPECT_EQ(out.View(), "x" + ReferenceHex(bytes)) << size << " bytes from " << first;
      EXPECT_EQ(HexBytes(bytes), ReferenceHex(bytes));
    }
  }
}

}  // namespace
}  // namespace chart2auto
