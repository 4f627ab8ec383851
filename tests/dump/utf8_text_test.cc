#include "dump/text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace chart2auto {
namespace {

// Each maximal subpart becomes one U+FFFD: the example of the Unicode
// standard (U+FFFD substitution of maximal subparts), then overlong forms,
// surrogates and code points past U+10FFFF, whose bytes are each one piece.
TEST(Utf8TextTest, RepairReplacesEachMaximalPiece) {
  const struct {
    std::string bytes;
    std::string repaired;
  } kCases[] = {
      {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       "a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
      {"\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xF0\x9F\x98", "\uFFFD"},
      {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80", "Zoë € 😀"},
  };
  for (const auto& c : kCases) EXPECT_EQ(RepairedUtf8(c.bytes), c.repaired) << c.bytes;
}

TEST(Utf8TextTest, ShownBytesEscapeControlsAndPiecesThatAreNotUtf8) {
  EXPECT_EQ(ShownBytes("a\nb\tc\x7F\xC2\x85\xC2\xA0\xE2\x82 Zoë"),
            "a\\x0Ab\\x09c\\x7F\\xC2\\x85\xC2\xA0\\xE2\\x82 Zoë");
  // U+2028 and U+2029 end lines too; U+2027 and U+202A do not.
  EXPECT_EQ(ShownBytes("\xE2\x80\xA7\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAA"),
            "\xE2\x80\xA7\\xE2\\x80\\xA8\\xE2\\x80\\xA9\xE2\x80\xAA");
}

}  // namespace
}  // namespace chart2auto
