#include "dump/text/page_decoding.h"

#include <algorithm>
#include <string_view>

#include "dump/text/json_writer.h"
#include "dump/text/utf8_text.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// Windows' number for UTF-8.
constexpr uint16_t kUtf8Page = 65001;

// Lone low surrogates stand for bytes that decode to no character.
constexpr char32_t kByteSurrogates = 0xDC00;

// \xNN in the texts for terminals, as utf8_text.h shows bytes; \udcNN in
// JSON, as json_writer.h writes \u escapes.
constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
constexpr char kLowerHexDigits[] = "0123456789abcdef";

// Pages whose characters may take more than one byte are those of pairs
// that CharToOemA cannot convert one byte for one byte.
CodePage::Kind KindOf(uint16_t number) {
  // The page is looked up paired with itself; no table, or a table that converts byte for byte,
  // makes it single-byte.
  const PairTable* alone = FindPairTable({number, number});
  if (alone == nullptr || alone->oneForOne) return CodePage::Kind::kSingleByte;
  return number == kUtf8Page ? CodePage::Kind::kUtf8 : CodePage::Kind::kDoubleByte;
}

// The code point of a well-formed UTF-8 sequence.
char32_t Utf8CodePoint(std::span<const uint8_t> sequence) {
  if (sequence.size() == 1) return sequence[0];
  // The lead byte keeps its low 7 minus size bits: for a three-byte sequence 0x7F >> 3 = 0x0F,
  // then each continuation byte adds six bits.
  char32_t c = sequence[0] & (0x7F >> sequence.size());
  for (size_t k = 1; k < sequence.size(); ++k) c = (c << 6) | (sequence[k] & 0x3F);
  return c;
}

DecodedPiece Utf8Piece(std::span<const uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  size_t piece = 0;
  const size_t length = Utf8CharacterLength(text, 0, piece);
  // An undecodable start becomes an undecoded piece of the byte count that Utf8CharacterLength
  // reports in piece.
  if (length == 0) return {false, 0, piece};
  return {true, Utf8CodePoint(bytes.first(length)), length};
}

template <class Each>
void ForEachPiece(const CodePage& page, std::span<const uint8_t> bytes, Each each) {
  while (!bytes.empty()) {
    const DecodedPiece piece = DecodePiece(page, bytes);
    each(piece, bytes.first(piece.size));
    bytes = bytes.subspan(piece.size);
  }
}

void AppendByteEscapes(std::string& out, std::span<const uint8_t> bytes, std::string_view prefix,
                       const char* digits) {
  for (uint8_t byte : bytes) {
    out += prefix;
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
}

}  // namespace

CodePage::CodePage(uint16_t number) : table_(FindPageTable(number)), kind_(KindOf(number)) {}

DecodedPiece DecodePiece(const CodePage& page, std::span<const uint8_t> bytes) {
  if (page.kind() == CodePage::Kind::kUtf8) return Utf8Piece(bytes);
  const char16_t c = page.CharacterOf(bytes[0]);
  if (c != kNoCharacter) return {true, c, 1};
  // In a double-byte page an unknown byte is taken together with the byte after it, clipped to
  // what remains, so a lone last byte stays a piece of its own.
  const size_t size = page.kind() == CodePage::Kind::kDoubleByte ? 2 : 1;
  return {false, 0, std::min(size, bytes.size())};
}

char32_t DecodeByte(const CodePage& page, uint8_t byte) {
  const char16_t c = page.CharacterOf(byte);
  // 0xDC00 plus the byte, e.g. byte 0x81 becomes U+DC81.
  return c == kNoCharacter ? kByteSurrogates + byte : c;
}

bool IsControlCharacter(char32_t c) {
  // C0 controls, DEL and C1 controls, the same set that AppendJsonString escapes.
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void AppendUtf8(std::string& out, char32_t c) {
  auto put = [&out](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
  // The byte count follows the code point's range; e.g. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the
  // bytes C3 A9.
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string DisplayText(std::span<const uint8_t> bytes, const CodePage& page) {
  std::string text;
  ForEachPiece(page, bytes, [&](const DecodedPiece& piece, std::span<const uint8_t> its) {
    // Control characters are shown by their bytes too, so they are never written to a terminal as
    // they are.
    if (!piece.decoded || IsControlCharacter(piece.character)) {
      AppendByteEscapes(text, its, "\\x", kUpperHexDigits);
    } else {
      AppendUtf8(text, piece.character);
    }
  });
  return text;
}

void AppendJsonText(std::string& out, std::span<const uint8_t> bytes, const CodePage& page) {
  std::string utf8;  // characters not yet appended
  out += '"';
  ForEachPiece(page, bytes, [&](const DecodedPiece& piece, std::span<const uint8_t> its) {
    // Decoded characters gather in utf8 so AppendJsonChars escapes them as one run; the run is
    // flushed before each byte escape to keep the order, and once more after the loop.
    if (piece.decoded) return AppendUtf8(utf8, piece.character);
    AppendJsonChars(out, utf8);
    utf8.clear();
    AppendByteEscapes(out, its, "\\udc", kLowerHexDigits);
  });
  AppendJsonChars(out, utf8);
  out += '"';
}

}  // namespace chart2auto
