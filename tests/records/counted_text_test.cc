/*
 * Checks the counted-text operations on images built by Counted, a length byte followed by
 * character bytes. Each case wraps an image in a Holder, gives the operation a TextField over the
 * destination's bytes and a TextSource over the source's, then compares the whole destination
 * image, so bytes past the new length must stay exactly as they were. The cases fix how lengths
 * are clamped to a maximum, how a length byte that overstates its field or its holder is read, and
 * how SubText clamps a one-based index and a count.
 */
#include "records/counted_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace chart2auto {
namespace {

// A field image: the length byte, then the character bytes as given.
std::string Counted(uint8_t length, std::string_view chars) {
  // The length is not checked against chars, so a case can build an image whose count differs from
  // the bytes that follow, as the overstated-length cases need.
  return std::string(1, static_cast<char>(length)) + std::string(chars);
}

// A holder of bytes that the operations read from or write into.
struct Holder {
  // The image is copied into bytes, and Source and Field both wrap that vector, so Image shows
  // every byte an operation wrote, including any past the counted length.
  explicit Holder(std::string image) : bytes(image.begin(), image.end()) {}
  TextSource Source() const { return TextSource(bytes); }
  TextField Field() { return TextField(bytes); }
  std::string Image() const { return std::string(bytes.begin(), bytes.end()); }
  std::vector<uint8_t> bytes;
};

// Gives the span CountedToString returns as a std::string, embedded zero bytes included, so it can
// be compared.
std::string String(ByteSpan bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(CopyTextTest, WritesOnlyTheLengthByteAndTheCopiedBytes) {
  const struct {
    std::string dest;
    std::string source;
    uint8_t max;
    std::string expected;
  } kCases[] = {
      {Counted(5, "ABCDE"), Counted(0, ""), 5, Counted(0, "ABCDE")},
      {Counted(10, "ABCDEFGHIJklmnopqrst"), Counted(3, "XYZ"), 20,
       Counted(3, "XYZDEFGHIJklmnopqrst")},
      // A source exactly max long is copied whole; one byte longer loses it.
      {Counted(0, "*********"), Counted(8, "ABCDEFGH"), 8, Counted(8, "ABCDEFGH*")},
      {Counted(0, "*********"), Counted(9, "ABCDEFGHI"), 8, Counted(8, "ABCDEFGH*")},
      {Counted(2, "xy*******"), Counted(9, "ABCDEFGHI"), 0, Counted(0, "xy*******")},
  };
  for (const auto& c : kCases) {
    Holder dest(c.dest);
    // The source Holder is a temporary that lives until the end of this full expression, so its
    // bytes outlast the call.
    CopyText(dest.Field(), Holder(c.source).Source(), c.max);
    EXPECT_EQ(dest.Image(), c.expected) << "source " << c.source.substr(1);
  }
}

// The source's length byte says 10, so the copy takes "ABCDEFGHI" and also the "J" that follows
// the field: the length byte, not any field capacity, decides how much is read.
TEST(CopyTextTest, TrustsTheLengthByteBeyondTheField) {
  // A capacity-9 field whose length byte says 10, then the next field.
  const Holder record(Counted(10, "ABCDEFGHI") + "J" + Counted(2, "KL"));
  Holder dest(Counted(0, "**********"));
  CopyText(dest.Field(), record.Source(), 10);
  EXPECT_EQ(dest.Image(), Counted(10, "ABCDEFGHIJ"));
}

// With no maximum the whole text is copied; for length 200 the image becomes byte 200, 200 'T' and
// the original 55 '#'.
TEST(CopyTextTest, PlainCopyTakesTheWholeText) {
  for (size_t length : {0, 1, 200, 255}) {
    const std::string text(length, 'T');
    Holder dest(Counted(7, std::string(255, '#')));
    CopyText(dest.Field(), Holder(Counted(static_cast<uint8_t>(length), text)).Source());
    EXPECT_EQ(dest.Image(),
              Counted(static_cast<uint8_t>(length), text + std::string(255 - length, '#')))
        << "length " << length;
  }
}

TEST(CountedTextTest, ReadingStopsAtTheHolderEnd) {
  // The holder ends after 'abc'; the bytes after it must never be read.
  const Holder all(Counted(10, "abcdefghij"));
  // Four bytes: the length byte that says 10, then "abc", so only three characters can be taken.
  const TextSource cut(ByteSpan(all.bytes).first(4));
  EXPECT_EQ(String(CountedToString(cut)), "abc");
  Holder dest(Counted(0, std::string(20, '*')));
  CopyText(dest.Field(), cut, 20);
  // The comparison starts after the length byte, so only the copied characters and the untouched
  // stars are checked here.
  EXPECT_EQ(dest.Image().substr(1), "abc" + std::string(17, '*'));
}

// The maximum caps the total length: "ABCD" plus "EFGHIJ" with maximum 8 takes only "EFGH" and
// sets the length to 8.
TEST(AppendTextTest, AppendsUpToTheMaximum) {
  const struct {
    std::string dest;
    std::string source;
    uint8_t max;
    std::string expected;
  } kCases[] = {
      {Counted(4, "ABCD............"), "EFGH", 20, Counted(8, "ABCDEFGH........")},
      {Counted(2, "AB..."), "CDE", 5, Counted(5, "ABCDE")},
      {Counted(4, "ABCD....."), "EFGHIJ", 8, Counted(8, "ABCDEFGH.")},
      {Counted(3, "ABC.."), "", 5, Counted(3, "ABC..")},
      // Nothing at all changes once the text has reached the maximum.
      {Counted(8, "ABCDEFGH."), "Z", 8, Counted(8, "ABCDEFGH.")},
      {Counted(10, "ABCDEFGHIJ"), "Z", 8, Counted(10, "ABCDEFGHIJ")},
  };
  for (const auto& c : kCases) {
    Holder dest(c.dest);
    AppendText(dest.Field(),
               Holder(Counted(static_cast<uint8_t>(c.source.size()), c.source)).Source(), c.max);
    EXPECT_EQ(dest.Image(), c.expected) << c.dest.substr(1) << " + " << c.source;
  }
}

// Worked cases: (6, 4) gives "FGHI"; an index below 1 counts from 1, so (-7, 3) gives "ABC"; an
// index past the end or a count of zero or less gives ""; (9, 10) stops at the end with "IJ".
TEST(SubTextTest, ClampsIndexAndCount) {
  const struct {
    std::string source;
    int32_t index;
    int32_t count;
    std::string expected;
  } kCases[] = {
      {"ABCDEFGHIJ", 1, 4, "ABCD"},
      {"ABCDEFGHIJ", 6, 4, "FGHI"},
      {"ABCDEFGHIJ", 1, 8, "ABCDEFGH"},
      {"ABCDEFGHIJ", 0, 4, "ABCD"},
      {"ABCDEFGHIJ", -7, 3, "ABC"},
      {"ABCDEFGHIJ", INT32_MIN, 2, "AB"},
      {"ABCDEFGHIJ", 11, 4, ""},
      {"ABCDEFGHIJ", INT32_MAX, 1, ""},
      {"ABCDEFGHIJ", 6, -1, ""},
      {"ABCDEFGHIJ", 3, 0, ""},
      {"ABCDEFGHIJ", 9, 10, "IJ"},
      {"ABCDEFGHIJ", 10, 1, "J"},
      {"ABCDEFGHIJ", 1, INT32_MAX, "ABCDEFGHIJ"},
      {"", 1, 4, ""},
      {"", 0, 0, ""},
      {"", -1, -1, ""},
  };
  for (const auto& c : kCases) {
    const Holder source(Counted(static_cast<uint8_t>(c.source.size()), c.source));
    // The destination starts at length 9 with ten stars, so the expected image, for example byte 4
    // then "FGHI******", shows that only the length byte and the result bytes are written.
    Holder dest(Counted(9, "**********"));
    SubText(dest.Field(), source.Source(), c.index, c.count);
    const std::string expected = Counted(static_cast<uint8_t>(c.expected.size()),
                                         c.expected + std::string(10 - c.expected.size(), '*'));
    EXPECT_EQ(dest.Image(), expected) << c.source << " (" << c.index << ", " << c.count << ")";
  }
}

// A zero byte inside the counted bytes is kept, and a length of 0 gives nothing even with bytes
// after it.
TEST(CountedToStringTest, TakesExactlyTheCountedBytes) {
  EXPECT_EQ(String(CountedToString(Holder(Counted(3, std::string("A\0BC", 4))).Source())),
            std::string("A\0B", 3));
  EXPECT_EQ(String(CountedToString(Holder(Counted(0, "XYZ")).Source())), "");
}

// Text beyond the maximum is dropped: 300 bytes with maximum 255 keep 255, and "ABCDEFG" with
// maximum 5 leaves "ABCDE***"; zero and control bytes are stored as given.
TEST(StringToCountedTest, KeepsAtMostTheMaximum) {
  const std::string kLong(300, 'L');
  const struct {
    std::string dest;
    std::string text;
    uint8_t max;
    std::string expected;
  } kCases[] = {
      {Counted(5, "HELLO"), "", 255, Counted(0, "HELLO")},
      {Counted(0, "********"), "ABCDEFG", 5, Counted(5, "ABCDE***")},
      {Counted(0, std::string(255, '*')), kLong, 255, Counted(255, kLong.substr(0, 255))},
      {Counted(0, "**"), std::string("\0\x01", 2), 255, Counted(2, std::string("\0\x01", 2))},
  };
  for (const auto& c : kCases) {
    Holder dest(c.dest);
    const std::vector<uint8_t> text(c.text.begin(), c.text.end());
    StringToCounted(dest.Field(), text, c.max);
    EXPECT_EQ(dest.Image(), c.expected) << "text of " << c.text.size() << " bytes";
  }
}

}  // namespace
}  // namespace chart2auto
