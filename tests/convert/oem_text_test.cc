#include "convert/oem_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/hex.h"

namespace chart2auto {
namespace {

ByteSpan Bytes(const std::string& text) {
  return ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string ToOem(const std::string& text) {
  std::vector<uint8_t> out(text.size());
  const size_t size = ToOemText(Bytes(text), out);
  return std::string(out.begin(), out.begin() + static_cast<long>(size));
}

std::string HexOf(const std::string& text) {
  return Hex(Bytes(text));
}

TEST(ToOemTextTest, MapsCode1252ToCode437) {
  const struct {
    std::string ansi;
    std::string oem;
  } kCases[] = {
      {"", ""},
      {"Az09 ~\x7F", "Az09 ~\x7F"},
      // Letters users type: é ä ü ß ñ.
      {"\xE9\xE4\xFC\xDF\xF1", "\x82\x84\x81\xE1\xA4"},
      {"M\xFCnchen", "M\x81nchen"},
      // Characters code page 437 lacks get their best fit: À € “ Š, and the
      // bullet becomes the control code 07.
      {"\xC0\x80\x93\x8A\x95", "A?\"S\x07"},
      {"\xA0\xB0", "\xFF\xF8"},
  };
  for (const auto& c : kCases) EXPECT_EQ(HexOf(ToOem(c.ansi)), HexOf(c.oem)) << c.ansi;
}

TEST(ToOemTextTest, ZeroByteEndsItsPieceOf999Bytes) {
  EXPECT_EQ(ToOem(std::string("AB\0CD", 5)), "AB");

  // Without zero bytes every byte comes through, over one, two or three pieces.
  for (size_t size : {999, 1000, 1999}) {
    EXPECT_EQ(ToOem(std::string(size, '\xE9')), std::string(size, '\x82')) << size;
  }

  // 1000 bytes, byte 5 zero: bytes 1..4 of the first piece, then byte 1000,
  // which is the whole second piece.
  std::string twoPieces(1000, 'x');
  twoPieces.replace(0, 5, std::string("\xE9\xE4\xFC\xDF\0", 5));
  twoPieces[999] = '\xF1';
  EXPECT_EQ(HexOf(ToOem(twoPieces)), "82 84 81 E1 A4");

  // 1999 bytes, zero at bytes 2 and 1001: one byte of each of three pieces.
  std::string threePieces(1999, 'x');
  threePieces[0] = '\xE9';
  threePieces[1] = '\0';
  threePieces[999] = '\xE4';
  threePieces[1000] = '\0';
  threePieces[1998] = '\xFC';
  EXPECT_EQ(HexOf(ToOem(threePieces)), "82 84 81");
}

TEST(TrimTextTest, StripsBlanksAndControlBytesAtBothEnds) {
  const struct {
    std::string text;
    std::string trimmed;
  } kCases[] = {
      {" AB C\t\r\n", "AB C"},
      {"  \t", ""},
      {std::string(1, '\0'), ""},
      {"", ""},
      {"!", "!"},
      {"\x21x\x7F", "\x21x\x7F"},
      {"\x80 y \xFF", "\x80 y \xFF"},
      {std::string(" \x01"
                   "A\0\x1F"
                   "B\x20\x1F",
                   8),
       std::string("A\0\x1F"
                   "B",
                   4)},
  };
  for (const auto& c : kCases) {
    const ByteSpan trimmed = TrimText(Bytes(c.text));
    EXPECT_EQ(Hex(trimmed), HexOf(c.trimmed)) << HexOf(c.text);
  }
}

}  // namespace
}  // namespace chart2auto
