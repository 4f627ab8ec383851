#include "dump/text/page_decoding.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/code_page.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

std::string Shown(const std::string& bytes, uint16_t page) {
  return DisplayText({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                     CodePage(page));
}

std::string Json(const std::string& bytes, uint16_t page) {
  std::string json;
  AppendJsonText(json, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                 CodePage(page));
  return json;
}

// The page that holds the character, and its byte there; 0 for none.
int ByteOf(const CodePage& page, char32_t c) {
  for (int byte = 0; byte < 256; ++byte) {
    if (DecodeByte(page, static_cast<uint8_t>(byte)) == c) return byte;
  }
  return 0;
}

TEST(PageDecodingTest, DecodesEachPageAsWindowsDoes) {
  const struct {
    uint16_t page;
    uint8_t byte;
    char32_t character;
  } kCases[] = {
      {437, 0x41, U'A'},
      {437, 0x01, 0x01},
      {437, 0x81, U'ü'},
      {437, 0x9E, U'₧'},
      {437, 0xB0, U'░'},
      {437, 0xE1, U'ß'},
      {437, 0xFF, 0xA0},
      {1252, 0x80, U'€'},
      {1252, 0x92, U'’'},
      {1252, 0x9F, U'Ÿ'},
      {1252, 0xE9, U'é'},
      {850, 0x9D, U'Ø'},
      {852, 0xE4, U'ń'},
      {1250, 0xB3, U'ł'},
      {866, 0x80, U'А'},
      {1251, 0xFF, U'я'},
      {737, 0x80, U'Α'},
      {1253, 0xC1, U'Α'},
      {862, 0x80, U'א'},
      {874, 0xA1, U'ก'},
      {932, 0xB1, U'ｱ'},
      {932, 0x5C, U'\\'},
      {65001, 0x7A, U'z'},
      // Code page 1252 leaves 81, 8D, 8F, 90 and 9D unassigned; Windows
      // gives them the C1 controls of the same number.
      {1252, 0x81, 0x81},
      {1252, 0x8D, 0x8D},
      {1252, 0x8F, 0x8F},
      {1252, 0x90, 0x90},
      {1252, 0x9D, 0x9D},
      // No character alone: unassigned, a lead byte, a byte of UTF-8.
      {1253, 0xAA, 0xDCAA},
      {857, 0xE7, 0xDCE7},
      {932, 0x93, 0xDC93},
      {65001, 0xC3, 0xDCC3},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DecodeByte(CodePage(c.page), c.byte), c.character)
        << c.page << " " << std::hex << int{c.byte};
  }
}

TEST(PageDecodingTest, EveryByteOfEveryPageDecodesToItsOwnCodePoint) {
  for (const PageTable& table : kPageTables) {
    const CodePage page(table.page);
    std::set<char32_t> seen;
    for (int byte = 0; byte < 256; ++byte)
      seen.insert(DecodeByte(page, static_cast<uint8_t>(byte)));
    EXPECT_EQ(seen.size(), 256u) << table.page;
  }
}

TEST(PageDecodingTest, PagesOfManyBytesAreTold) {
  EXPECT_EQ(CodePage(1252).kind(), CodePage::Kind::kSingleByte);
  EXPECT_EQ(CodePage(874).kind(), CodePage::Kind::kSingleByte);
  EXPECT_EQ(CodePage(1258).kind(), CodePage::Kind::kSingleByte);
  for (uint16_t page : {932, 936, 949, 950}) {
    EXPECT_EQ(CodePage(page).kind(), CodePage::Kind::kDoubleByte) << page;
  }
  EXPECT_EQ(CodePage(65001).kind(), CodePage::Kind::kUtf8);
}

// For every pair that CharToOemA converts byte for byte: an ANSI letter that
// the OEM page holds too reads the same from the chart file and from
// AUTO.DAT (ANSI -> Unicode -> OEM -> Unicode); one that it does not is
// fitted to another letter, or to '?'.
TEST(PageDecodingTest, TheConvertersBytesReadAsTheSameLettersInEveryPair) {
  for (const PairTable& table : kPairTables) {
    if (!table.oneForOne) continue;
    ASSERT_TRUE(ChooseCodePages(table.pair));
    const CodePage ansi(table.pair.ansi);
    const CodePage oem(table.pair.oem);
    size_t roundTrips = 0;
    for (int byte = 0x80; byte < 0x100; ++byte) {
      const char32_t letter = DecodeByte(ansi, static_cast<uint8_t>(byte));
      char text[2] = {static_cast<char>(byte), 0};
      AnsiToOemInPlace(text);
      const char32_t shown = DecodeByte(oem, static_cast<uint8_t>(text[0]));
      if (ByteOf(oem, letter) != 0) {
        EXPECT_EQ(shown, letter) << PairName(table.pair) << " " << std::hex << byte;
        ++roundTrips;
      } else {
        EXPECT_NE(shown, letter) << PairName(table.pair) << " " << std::hex << byte;
      }
    }
    EXPECT_GT(roundTrips, 0u) << PairName(table.pair);
  }
  ASSERT_TRUE(ChooseCodePages(kDefaultCodePages));
}

// Best fit, as Windows converts: the letter that stands in shows.
TEST(PageDecodingTest, AFittedLetterShowsAsItsStandIn) {
  const struct {
    CodePagePair pair;
    std::string ansi;
    std::string shownAnsi;
    std::string shownOem;
  } kCases[] = {
      {{1252, 437}, "\xD8rsted", "Ørsted", "Orsted"},
      {{1252, 850}, "\xD8rsted", "Ørsted", "Ørsted"},
      {{1250, 852},
       "A Coru\xF1"
       "a",
       "A Coruńa",
       "A Coruńa"},
      {{1251, 866}, "\xCC\xEE\xF1\xEA\xE2\xE0", "Москва", "Москва"},
  };
  for (const auto& c : kCases) {
    ASSERT_TRUE(ChooseCodePages(c.pair));
    std::string oem = c.ansi;
    AnsiToOemInPlace(oem.data());
    EXPECT_EQ(Shown(c.ansi, c.pair.ansi), c.shownAnsi) << PairName(c.pair);
    EXPECT_EQ(Shown(oem, c.pair.oem), c.shownOem) << PairName(c.pair);
  }
  ASSERT_TRUE(ChooseCodePages(kDefaultCodePages));
}

TEST(PageDecodingTest, Utf8OfCharacters) {
  std::string utf8;
  for (char32_t c : {U'A', U'ü', U'░', U'😀'}) AppendUtf8(utf8, c);
  EXPECT_EQ(utf8, "A\xC3\xBC\xE2\x96\x91\xF0\x9F\x98\x80");
}

// The terminal's form and JSON's: control characters and bytes that decode
// to no character escaped, each byte of them; JSON keeps them apart from
// every character, as \u00XX and \uDCNN.
TEST(PageDecodingTest, TerminalAndJsonForms) {
  const struct {
    const char* what;
    uint16_t page;
    std::string bytes;
    std::string shown;
    std::string json;
  } kCases[] = {
      {"controls", 437, std::string("A\0\x1B\x7F\x81\x82", 6), "A\\x00\\x1B\\x7Fü\xC3\xA9",
       "\"A\\u0000\\u001b\\u007fü\xC3\xA9\""},
      {"1252's unassigned bytes", 1252, "\x81\x82", "\\x81\xE2\x80\x9A", "\"\\u0081\xE2\x80\x9A\""},
      {"quote and backslash", 1252, "\"\\", "\"\\", "\"\\\"\\\\\""},
      {"unassigned in 1253", 1253, "\xC1\xAA", "Α\\xAA", "\"Α\\udcaa\""},
      {"UTF-8", 65001, "Zo\xC3\xAB \xE2\x82\xAC", "Zoë €", "\"Zoë €\""},
      {"a C1 control in UTF-8", 65001, "\xC2\x85.", "\\xC2\\x85.", "\"\\u0085.\""},
      {"pieces that are not UTF-8", 65001, "\xE2\x82.\xFF", "\\xE2\\x82.\\xFF",
       "\"\\udce2\\udc82.\\udcff\""},
      {"a double-byte character", 932, "\x93\xFA\x96\x7B\xB1", "\\x93\\xFA\\x96\\x7Bｱ",
       "\"\\udc93\\udcfa\\udc96\\udc7bｱ\""},
      {"a lead byte at the end", 936, "a\x81", "a\\x81", "\"a\\udc81\""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Shown(c.bytes, c.page), c.shown) << c.what;
    EXPECT_EQ(Json(c.bytes, c.page), c.json) << c.what;
  }
}

}  // namespace
}  // namespace chart2auto
