#include "dump/text/page_decoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/code_page.h"

namespace chart2auto {
namespace {

TEST(CodePagesTest, DecodesBothPages) {
  const struct {
    CodePage page;
    uint8_t byte;
    char32_t character;
  } kCases[] = {
      {CodePage::kOem437, 0x41, U'A'},   {CodePage::kOem437, 0x01, 0x01},
      {CodePage::kOem437, 0x81, U'ü'},   {CodePage::kOem437, 0x9E, U'₧'},
      {CodePage::kOem437, 0xB0, U'░'},   {CodePage::kOem437, 0xE1, U'ß'},
      {CodePage::kOem437, 0xFF, 0xA0},   {CodePage::kAnsi1252, 0x80, U'€'},
      {CodePage::kAnsi1252, 0x81, 0x81}, {CodePage::kAnsi1252, 0x92, U'’'},
      {CodePage::kAnsi1252, 0x9F, U'Ÿ'}, {CodePage::kAnsi1252, 0xE9, U'é'},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DecodeByte(c.page, c.byte), c.character) << int{c.byte};
  }
}

TEST(CodePagesTest, EveryByteDecodesToItsOwnCharacter) {
  for (CodePage page : {CodePage::kOem437, CodePage::kAnsi1252}) {
    std::set<char32_t> seen;
    for (int byte = 0; byte < 256; ++byte)
      seen.insert(DecodeByte(page, static_cast<uint8_t>(byte)));
    EXPECT_EQ(seen.size(), 256u);
  }
}

// Letters that the converter carries from code page 1252 to 437 unchanged
// read the same through both decoding tables.
TEST(CodePagesTest, AgreesWithTheConvertersMapping) {
  for (uint8_t ansi : {0xA3, 0xB0, 0xB1, 0xC4, 0xC5, 0xC6, 0xC7, 0xC9, 0xD1, 0xD6,
                       0xDC, 0xDF, 0xE0, 0xE4, 0xE6, 0xE7, 0xE9, 0xF1, 0xF6, 0xFC}) {
    char text[2] = {static_cast<char>(ansi), 0};
    AnsiToOemInPlace(text);
    EXPECT_EQ(DecodeByte(CodePage::kOem437, static_cast<uint8_t>(text[0])),
              DecodeByte(CodePage::kAnsi1252, ansi))
        << std::hex << int{ansi};
  }
}

TEST(CodePagesTest, Utf8AndTerminalForm) {
  std::string utf8;
  for (char32_t c : {U'A', U'ü', U'░', U'😀'}) AppendUtf8(utf8, c);
  EXPECT_EQ(utf8, "A\xC3\xBC\xE2\x96\x91\xF0\x9F\x98\x80");

  const uint8_t bytes[] = {'A', 0x00, 0x1B, 0x7F, 0x81, 0x82};
  EXPECT_EQ(DisplayText(bytes, CodePage::kOem437), "A\\x00\\x1B\\x7Fü\xC3\xA9");
  EXPECT_EQ(DisplayText(bytes, CodePage::kAnsi1252), "A\\x00\\x1B\\x7F\\x81\xE2\x80\x9A");
  EXPECT_EQ(DecodeText(bytes, CodePage::kAnsi1252),
            std::string("A\0\x1B\x7F\xC2\x81\xE2\x80\x9A", 9));
}

}  // namespace
}  // namespace chart2auto
