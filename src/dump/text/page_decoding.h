// Record texts decoded from their code page into Unicode, so that they can
// be shown on a UTF-8 terminal or in JSON. Each page's characters are those
// that Windows gives its bytes (platform/code_page_data.h).

#ifndef CHART2AUTO_DUMP_TEXT_PAGE_DECODING_H_
#define CHART2AUTO_DUMP_TEXT_PAGE_DECODING_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/code_page_data.h"

namespace chart2auto {

// A code page as texts are decoded with it.
class CodePage {
 public:
  // How the page's bytes make characters.
  enum class Kind {
    kSingleByte,  // each byte is one character, or none
    kDoubleByte,  // as single bytes only: a byte that is no character alone
                  // leads one of two bytes, which is not decoded
    kUtf8,        // UTF-8 sequences
  };

  // REQUIRES: FindPageTable(number) is not null.
  explicit CodePage(uint16_t number);

  uint16_t number() const { return table_->page; }
  Kind kind() const { return kind_; }
  // The UTF-16 unit of the byte alone, or kNoCharacter.
  char16_t CharacterOf(uint8_t byte) const { return table_->characters[byte]; }

 private:
  const PageTable* table_;
  Kind kind_;
};

// What a text's bytes from a given one on stand for: a character and the
// `size` bytes that make it, or (decoded false) `size` bytes that make no
// character that autodump can read, each to be shown as a byte.
struct DecodedPiece {
  bool decoded;
  char32_t character;
  size_t size;
};

// The piece that starts at bytes[0]. REQUIRES: bytes is not empty.
DecodedPiece DecodePiece(const CodePage& page, std::span<const uint8_t> bytes);

// The byte alone, decoded: its character, or, where it is none (kNoCharacter),
// U+DC00 plus the byte, a lone surrogate that no page's character is. Every
// byte of a page decodes to its own code point: the decoding loses nothing.
// Code page 1252's unassigned bytes 81, 8D, 8F, 90 and 9D are the C1
// controls of the same number, as Windows gives them.
char32_t DecodeByte(const CodePage& page, uint8_t byte);

// C0 controls, DEL and C1 controls: characters a terminal must not be sent.
bool IsControlCharacter(char32_t c);

// REQUIRES: c is a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t c);

// The text for a terminal: each byte of a control character, or of a piece
// that decodes to none, as \xNN.
std::string DisplayText(std::span<const uint8_t> bytes, const CodePage& page);

// The text as a JSON string, quotes included: each character as
// AppendJsonString writes it (control characters as \u00XX), each byte that
// decodes to none as \uDCNN, its DecodeByte, which JSON readers keep apart
// from every character.
void AppendJsonText(std::string& out, std::span<const uint8_t> bytes, const CodePage& page);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_PAGE_DECODING_H_
