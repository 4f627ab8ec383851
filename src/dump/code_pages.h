// Single-byte code pages decoded into Unicode, so that record texts can be
// shown on a UTF-8 terminal or in JSON.

#ifndef CHART2AUTO_DUMP_CODE_PAGES_H_
#define CHART2AUTO_DUMP_CODE_PAGES_H_

#include <cstdint>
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

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_CODE_PAGES_H_
