// Single-byte code pages decoded into Unicode, so that record texts can be
// shown on a UTF-8 terminal or in JSON.

#ifndef CHART2AUTO_DUMP_TEXT_PAGE_DECODING_H_
#define CHART2AUTO_DUMP_TEXT_PAGE_DECODING_H_

#include <cstdint>
#include <span>
#include <string>

namespace chart2auto {

// Chart files hold ANSI texts (code page 1252); AUTO.DAT holds the name,
// place and note in the OEM code page 437 and copies the other texts' bytes.
enum class CodePage { kOem437, kAnsi1252 };

// The character that byte stands for. Bytes below 0x80 are ASCII, control
// codes included. The five bytes that code page 1252 leaves unassigned stand
// for the C1 control of the same number, so every byte decodes and no two
// bytes of one page decode alike: the decoding loses nothing.
char32_t DecodeByte(CodePage page, uint8_t byte);

// C0 controls, DEL and C1 controls: characters a terminal must not be sent.
bool IsControlCharacter(char32_t c);

// REQUIRES: c is a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t c);

// The bytes decoded to UTF-8, control characters included.
std::string DecodeText(std::span<const uint8_t> bytes, CodePage page);

// The bytes decoded for a terminal: a byte that decodes to a control
// character is shown as \xNN instead.
std::string DisplayText(std::span<const uint8_t> bytes, CodePage page);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_PAGE_DECODING_H_
