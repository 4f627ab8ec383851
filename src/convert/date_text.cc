/*
 * Turns a chart's date text into an eight-character field by one of two rules, chosen by the
 * Julian day: keep the first eight characters, or drop the fifth and keep eight of the rest.
 * Either way, every character that is not a digit or '-' then becomes '0', and a short result is
 * padded with '0' up to eight.
 */
#include "convert/date_text.h"

#include <array>

namespace chart2auto {
namespace {

constexpr uint8_t kDateLength = 8;

bool IsDateCharacter(uint8_t c) {
  return c == '-' || (c >= '0' && c <= '9');
}

// Characters 1..4 and 6..9 of the working text, cut to 8; a '0' that lands
// in position 5 becomes '-'.
void DropFifthCharacter(TextSource working, TextField dest) {
  WorkingText<20> joined;
  WorkingText<10> tail;
  SubText(joined.Field(), working, 1, 4);
  SubText(tail.Field(), working, 6, 4);
  AppendText(joined.Field(), tail.Source(), 20);
  CopyText(dest, joined.Source(), kDateLength);
  // Example: "1999/0101" joins to "19990101", and its fifth character '0' makes it "1999-101".
  if (dest.Length() >= 5 && dest[5] == '0') dest[5] = '-';
}

}  // namespace

void RewriteDateText(TextSource chartDate, double julianDay, TextField dest) {
  WorkingText<10> working;
  CopyText(working.Field(), chartDate, 10);
  if (julianDay >= kDateTextReformDay) {
    WorkingText<8> head;
    SubText(head.Field(), working.Source(), 1, kDateLength);
    CopyText(dest, head.Source(), kDateLength);
  } else {
    DropFifthCharacter(working.Source(), dest);
  }
  for (size_t i = 1; i <= dest.Length(); ++i) {
    if (!IsDateCharacter(dest[i])) dest[i] = '0';
  }
  // A counted text of length 1 holding '0'. Appending it until the length is 8 pads a short date,
  // so "123" becomes "12300000".
  static constexpr std::array<uint8_t, 2> kZero = {1, '0'};
  while (dest.Length() < kDateLength) AppendText(dest, TextSource(kZero), kDateLength);
}

}  // namespace chart2auto
