#include "dump/text/utf8_text.h"

#include <cstddef>
#include <cstdint>

namespace chart2auto {
namespace {

// A sequence's length by its first byte, and the range of its second byte;
// any further byte is 80..BF. Length 0: the byte starts no sequence.
struct Lead {
  size_t length;
  uint8_t low;
  uint8_t high;
};

Lead LeadOf(uint8_t byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};  // no overlong forms
  if (byte == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};  // nothing past U+10FFFF
  return {0, 0, 0};
}

// C0 and DEL are one byte; C1 is C2 80..C2 9F. The line and paragraph
// separators, U+2028 and U+2029 (E2 80 A8, E2 80 A9), end lines for readers
// that split on Unicode's line ends, and are shown as controls are.
bool IsControl(std::string_view character) {
  const auto first = static_cast<uint8_t>(character[0]);
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  const auto second = static_cast<uint8_t>(character[1]);
  if (character.size() == 2) return first == 0xC2 && second < 0xA0;
  return character.size() == 3 && first == 0xE2 && second == 0x80 &&
         (static_cast<uint8_t>(character[2]) & 0xFE) == 0xA8;
}

void AppendEscapes(std::string& out, std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    out += "\\x";
    out += "0123456789ABCDEF"[byte >> 4];
    out += "0123456789ABCDEF"[byte & 15];
  }
}

}  // namespace

size_t Utf8CharacterLength(std::string_view bytes, size_t at, size_t& piece) {
  const Lead lead = LeadOf(static_cast<uint8_t>(bytes[at]));
  piece = 1;
  if (lead.length == 0) return 0;
  for (size_t k = 1; k < lead.length; ++k) {
    if (at + k == bytes.size()) return 0;
    const auto byte = static_cast<uint8_t>(bytes[at + k]);
    if (byte < (k == 1 ? lead.low : 0x80) || byte > (k == 1 ? lead.high : 0xBF)) return 0;
    piece = k + 1;
  }
  return lead.length;
}

std::string ShownBytes(std::string_view bytes) {
  std::string text;
  size_t piece = 0;
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = Utf8CharacterLength(bytes, at, piece);
    const std::string_view character = bytes.substr(at, length == 0 ? piece : length);
    if (length == 0 || IsControl(character)) {
      AppendEscapes(text, character);
    } else {
      text += character;
    }
    at += character.size();
  }
  return text;
}

std::string RepairedUtf8(std::string_view bytes) {
  std::string text;
  size_t piece = 0;
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = Utf8CharacterLength(bytes, at, piece);
    text += length == 0 ? std::string_view("\xEF\xBF\xBD") : bytes.substr(at, length);
    at += length == 0 ? piece : length;
  }
  return text;
}

}  // namespace chart2auto
