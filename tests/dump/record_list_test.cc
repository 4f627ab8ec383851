/*
 * Checks RecordList. Parse reads comma-separated numbers and ranges, closed as "5-9" or open as
 * "30-", in any order. Contains tests a number, Last gives the highest selected one or nothing
 * when a range is open, and NextFrom gives the lowest selected number at or after its argument.
 */
#include "dump/fields/record_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace chart2auto {
namespace {

TEST(RecordListTest, SelectsNumbersRangesAndOpenRanges) {
  const struct {
    std::string text;
    std::vector<size_t> in, out;
    std::optional<size_t> last;
  } kCases[] = {
      {"5", {5}, {0, 4, 6}, 5},
      {"5-9", {5, 7, 9}, {4, 10}, 9},
      {"30-", {30, 31, 1000000}, {29}, std::nullopt},
      {"1,4,7-9", {1, 4, 7, 8, 9}, {0, 2, 3, 5, 6, 10}, 9},
      {"0", {0}, {1}, 0},
      {"9,2-3", {2, 3, 9}, {1, 4, 8}, 9},
      {"3-3", {3}, {2, 4}, 3},
  };
  for (const auto& c : kCases) {
    const std::optional<RecordList> list = RecordList::Parse(c.text);
    ASSERT_TRUE(list) << c.text;
    for (size_t n : c.in) EXPECT_TRUE(list->Contains(n)) << c.text << " " << n;
    for (size_t n : c.out) EXPECT_FALSE(list->Contains(n)) << c.text << " " << n;
    EXPECT_EQ(list->Last(), c.last) << c.text;
  }
  // A list built without text selects every number, so it contains any number, has no last one,
  // and NextFrom returns its own argument.
  EXPECT_TRUE(RecordList().Contains(123456));
  EXPECT_EQ(RecordList().Last(), std::nullopt);
}

TEST(RecordListTest, NextFromIsTheLowestSelectedNumberAtOrAfterIt) {
  const struct {
    std::string text;
    size_t from;
    std::optional<size_t> next;
  } kCases[] = {
      {"5", 0, 5},
      {"5", 5, 5},
      {"5", 6, std::nullopt},
      {"9,2-3", 0, 2},
      {"9,2-3", 3, 3},
      {"9,2-3", 4, 9},
      {"30-", 7, 30},
      {"30-", 1000000, 1000000},
      {"1,4,7-9", 5, 7},
      {"1,4,7-9", 10, std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RecordList::Parse(c.text)->NextFrom(c.from), c.next) << c.text << " from " << c.from;
  }
  EXPECT_EQ(RecordList().NextFrom(123456), 123456u);
}

TEST(RecordListTest, RefusesMalformedLists) {
  for (const char* text : {"", ",", "5,", ",5", "a", "5a", "-5", "9-5", "1--2", "1-2-3", " 5", "5 ",
                           "+5", "1,,2", "99999999999999999999999"}) {
    // Blanks, signs, letters, empty items, a reversed range such as 9-5 and a number beyond size_t
    // all leave Parse with no list.
    EXPECT_FALSE(RecordList::Parse(text)) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace chart2auto
