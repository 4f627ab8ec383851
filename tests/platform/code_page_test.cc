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

TEST(SystemCodePageTest, StopsAtTheTerminatingZero) {
  char text[] = "\xE9\0\xE9";
  AnsiToOemInPlace(text);
  EXPECT_EQ(text[0], '\x82');
  EXPECT_EQ(text[2], '\xE9');
}

}  // namespace
}  // namespace chart2auto
