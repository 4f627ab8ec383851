// The code-page conversion underneath ToOemText: a fixed table on POSIX, the
// system's own conversion on Windows (code pages 1252 and 437 under the
// locale that the tests pin), so both builds transcode alike.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "platform/code_page.h"

namespace chart2auto {
namespace {

std::string Converted(std::string text) {
  AnsiToOemInPlace(text.data());
  return text;
}

TEST(SystemCodePageTest, EveryByteKeepsItsPlaceAndNoneBecomesZero) {
  std::array<char, 256> all;
  for (int byte = 1; byte <= 255; ++byte) all[byte - 1] = static_cast<char>(byte);
  all[255] = 0;
  AnsiToOemInPlace(all.data());
  EXPECT_EQ(std::strlen(all.data()), 255u);
  for (int byte = 1; byte < 0x80; ++byte) EXPECT_EQ(all[byte - 1], static_cast<char>(byte));
}

TEST(SystemCodePageTest, Pair1252To437WithBestFit) {
  EXPECT_EQ(Converted("\xE9\xE4\xFC\xDF\xF1\xC5\xB1"), "\x82\x84\x81\xE1\xA4\x8F\xF1");
  // Best fit: letters without a place in 437 lose their accents.
  EXPECT_EQ(Converted("\xC0\xE3\xF5\x8A"), "AaoS");
  // No counterpart at all: a question mark.
  EXPECT_EQ(Converted("\x80\x81"), "??");
}

TEST(SystemCodePageTest, TheTestsRunUnderTheUsSystemsPair) {
  EXPECT_EQ(SystemCodePages(), kDefaultCodePages);
  EXPECT_EQ(ActiveCodePages(), kDefaultCodePages);
}

// A run that stands for another system converts as that system does, and
// one that names a pair no Windows has changes nothing.
TEST(SystemCodePageTest, AChosenPairConvertsAsItsSystemDoes) {
  struct Case {
    CodePagePair pair;
    std::string ansi;
    std::string oem;
  };
  const Case cases[] = {
      {{1252, 850}, "\xD8\xE6\xC3", "\x9D\x91\xC7"},         // Ø æ Ã
      {{1250, 852}, "\xB3\xF1\x9C", "\x88\xE4\x98"},         // ł ń ś
      {{1251, 866}, "\xC0\xFF\xB8", "\x80\xEF\xF1"},         // А я ё
      {{1253, 737}, "\xC1\xF9", "\x80\xE0"},                 // Α ω
      {{932, 932}, "\x93\xFA\x96\x7B", "\x93\xFA\x96\x7B"},  // 日本, kept
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ChooseCodePages(c.pair));
    EXPECT_EQ(ActiveCodePages(), c.pair);
    EXPECT_EQ(Converted(c.ansi), c.oem) << c.pair.ansi << "/" << c.pair.oem;
  }
  EXPECT_FALSE(ChooseCodePages({1252, 1252}));
  EXPECT_EQ(ActiveCodePages(), (CodePagePair{932, 932}));
  ASSERT_TRUE(ChooseCodePages(kDefaultCodePages));
  EXPECT_EQ(Converted("\xD8"), "O");
}

TEST(SystemCodePageTest, StopsAtTheTerminatingZero) {
  char text[] = "\xE9\0\xE9";
  AnsiToOemInPlace(text);
  EXPECT_EQ(text[0], '\x82');
  EXPECT_EQ(text[2], '\xE9');
}

}  // namespace
}  // namespace chart2auto
