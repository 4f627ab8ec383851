// The dumps' fast texts of record bytes (page_text.h), byte tables copied
// eight bytes at a time, against a plain reference written here byte by
// byte: random texts of every single-byte page, as the table and CSV show
// them, as a CSV cell in quotes holds them and as JSON writes them.

#include "dump/text/page_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/code_page_data.h"

namespace chart2auto {
namespace {

bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

std::string Utf8Of(char16_t c) {
  std::string utf8;
  AppendUtf8(utf8, c);
  return utf8;
}

std::string Escaped(const char* format, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Each byte as a terminal shows it: its character, or \xNN for a control
// character and for a byte that is none.
std::string ReferenceShown(const std::vector<uint8_t>& bytes, const CodePage& page) {
  std::string text;
  for (uint8_t byte : bytes) {
    const char16_t c = page.CharacterOf(byte);
    text += c == kNoCharacter || IsControl(c) ? Escaped("\\x%02X", byte) : Utf8Of(c);
  }
  return text;
}

// The same, each quote doubled, as in a CSV cell between quotes.
std::string ReferenceShownQuoted(const std::vector<uint8_t>& bytes, const CodePage& page) {
  std::string text;
  for (uint8_t byte : bytes) text += byte == '"' ? "\"\"" : ReferenceShown({byte}, page);
  return text;
}

// The bytes as a JSON string: a byte that is no character as \udcNN, a
// control character as \u00XX, quote and backslash after a backslash.
std::string ReferenceJson(const std::vector<uint8_t>& bytes, const CodePage& page) {
  std::string json = "\"";
  for (uint8_t byte : bytes) {
    const char16_t c = page.CharacterOf(byte);
    if (c == kNoCharacter) {
      json += Escaped("\\udc%02x", byte);
    } else if (IsControl(c)) {
      json += Escaped("\\u%04x", c);
    } else if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else {
      json += Utf8Of(c);
    }
  }
  return json + "\"";
}

// Texts of every length up to a counted text's longest, of random bytes,
// each run of them after the last so that the appends follow one another
// in one buffer as in a record's line.
TEST(PageTextTest, EverySingleBytePageWritesTextsAsThePlainReference) {
  std::mt19937 random(29);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (const PageTable& table : kPageTables) {
    const CodePage page(table.page);
    if (page.kind() != CodePage::Kind::kSingleByte) continue;
    const PageText text(page);
    TextBuffer shown(1);
    TextBuffer shownQuoted(1);
    TextBuffer json(1);
    std::string expectedShown;
    std::string expectedShownQuoted;
    std::string expectedJson;
    for (size_t length = 0; length <= 255; ++length) {
      std::vector<uint8_t> bytes(length);
      for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(anyByte(random));
      text.AppendShown(shown, bytes);
      text.AppendShownQuoted(shownQuoted, bytes);
      text.AppendJson(json, bytes);
      expectedShown += ReferenceShown(bytes, page);
      expectedShownQuoted += ReferenceShownQuoted(bytes, page);
      expectedJson += ReferenceJson(bytes, page);
    }
    EXPECT_EQ(shown.View(), expectedShown) << table.page;
    EXPECT_EQ(shownQuoted.View(), expectedShownQuoted) << table.page;
    EXPECT_EQ(json.View(), expectedJson) << table.page;
  }
}

}  // namespace
}  // namespace chart2auto
