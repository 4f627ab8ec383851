#include "dump/text/hex_text.h"

#include <array>
#include <cstring>

namespace chart2auto {
namespace {

// The two hex digits of every byte, so that each byte takes one copy.
constexpr auto kHexPairs = [] {
  std::array<char, 512> pairs{};
  for (size_t byte = 0; byte < 256; ++byte) {
    pairs[2 * byte] = "0123456789abcdef"[byte >> 4];
    pairs[2 * byte + 1] = "0123456789abcdef"[byte & 15];
  }
  return pairs;
}();

}  // namespace

std::string HexBytes(std::span<const uint8_t> bytes) {
  TextBuffer hex(2 * bytes.size() + 1);
  AppendHex(hex, bytes);
  return std::string(hex.View());
}

void AppendHex(TextBuffer& out, std::span<const uint8_t> bytes) {
  char* at = out.Room(2 * bytes.size());
  for (uint8_t byte : bytes) {
    std::memcpy(at, &kHexPairs[2 * byte], 2);
    at += 2;
  }
  out.CommitTo(at);
}

}  // namespace chart2auto
