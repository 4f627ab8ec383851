// Columns of text cells, aligned by characters rather than bytes.

#include "dump/text/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart2auto {
namespace {

TEST(TextTableTest, WidthCountsCharactersWhereverTheirBytesFall) {
  const struct {
    std::string text;
    size_t width;
  } kCases[] = {
      {"", 0},
      {"abcdefgh", 8},
      {"Jürgen Groß", 11},
      {"1234567\u00FC", 8},                            // two bytes across a word's end
      {"123456\u2500\u2500", 8},                       // three bytes each, across words
      {std::string(5, 'x') + "\U0001F600" + "yz", 8},  // four bytes in the middle
      {"\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500", 10},
  };
  for (const auto& c : kCases) EXPECT_EQ(DisplayWidth(c.text), c.width) << c.text;
}

TEST(TextTableTest, ColumnsAreAsWideAsTheWindowsWidestCell) {
  TextTable table({{"n", TextTable::Align::kRight}, {"name", TextTable::Align::kLeft}}, 2);
  std::string out;
  table.AddRow({"1", "Müller"}, out);
  EXPECT_EQ(out, "");  // the window is still filling
  table.AddRow({"22", "Ö"}, out);
  table.AddRow({"333", "a"}, out);  // wider than its column: pushes the rest right
  table.Finish(out);
  EXPECT_EQ(out,
            " n  name\n"
            " 1  Müller\n"
            "22  Ö\n"
            "333  a\n");
}

}  // namespace
}  // namespace chart2auto
