#include "dump/text/hex_text.h"

#include <array>
#include <cstring>

#include "dump/text/vector16.h"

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

// Sixteen bytes at a time: each byte's nibbles, high first, made digits by
// adding '0', and 39 more for 'a' to 'f'.
void AppendSixteen(const uint8_t* bytes, char* at) {
  Vector16 v;
  std::memcpy(&v, bytes, sizeof v);
  const Vector16 high = v >> 4;
  const Vector16 low = v & 15;
  Vector16 nibbles[2] = {
      __builtin_shufflevector(high, low, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23),
      __builtin_shufflevector(high, low, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15,
                              31)};
  for (Vector16& n : nibbles) n = n + '0' + (reinterpret_cast<Vector16>(n > 9) & 39);
  std::memcpy(at, nibbles, sizeof nibbles);
}

}  // namespace

std::string HexBytes(std::span<const uint8_t> bytes) {
  TextBuffer hex(2 * bytes.size() + 1);
  AppendHex(hex, bytes);
  return std::string(hex.View());
}

void AppendHex(TextBuffer& out, std::span<const uint8_t> bytes) {
  char* at = out.Room(2 * bytes.size());
  const uint8_t* next = bytes.data();
  const uint8_t* const end = next + bytes.size();
  for (; end - next >= 16; next += 16, at += 32) AppendSixteen(next, at);
  for (; next != end; ++next, at += 2) std::memcpy(at, &kHexPairs[2 * *next], 2);
  out.CommitTo(at);
}

}  // namespace chart2auto
