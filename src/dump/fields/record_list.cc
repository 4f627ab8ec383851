/*
 * Parses a user's record selection into ranges and answers queries on it. Parse clears all_, while
 * a default list selects every record: Contains is then true, NextFrom returns its argument and
 * Last has no value.
 */
#include "dump/fields/record_list.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace chart2auto {
namespace {

// A whole item of decimal digits only, no sign, no blanks.
std::optional<RecordNumber> ParseNumber(std::string_view text) {
  RecordNumber value = 0;
  // Demanding a leading digit turns away an empty item, a sign or a blank before parsing.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Characters after the digits, as in "5x", or a value past 2^64 - 1 fail.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<RecordList> RecordList::Parse(const std::string& text) {
  RecordList list;
  list.all_ = false;
  std::string_view rest(text);
  while (true) {
    const size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    const size_t dash = item.find('-');
    const std::optional<RecordNumber> first = ParseNumber(item.substr(0, dash));
    if (!first) return std::nullopt;
    // The last number starts as the first, so "5" is 5-5. A dash with nothing after it makes an
    // open range.
    Range range{*first, first};
    if (dash != std::string_view::npos) {
      const std::string_view tail = item.substr(dash + 1);
      range.last = tail.empty() ? std::nullopt : ParseNumber(tail);
      // "7-3" is refused, while "7-7" is kept.
      if (!tail.empty() && (!range.last || *range.last < *first)) return std::nullopt;
    }
    list.ranges_.push_back(range);
    if (comma == std::string_view::npos) return list;
    rest.remove_prefix(comma + 1);
  }
}

bool RecordList::Contains(RecordNumber number) const {
  if (all_) return true;
  return std::any_of(ranges_.begin(), ranges_.end(), [number](const Range& range) {
    return number >= range.first && (!range.last || number <= *range.last);
  });
}

std::optional<RecordNumber> RecordList::NextFrom(RecordNumber number) const {
  if (all_) return number;
  std::optional<RecordNumber> next;
  for (const Range& range : ranges_) {
    // Ranges ending before `number` are skipped. Of the rest, the lowest start at or after
    // `number` wins: from 5, ranges 2-4 and 8- give 8.
    if (range.last && *range.last < number) continue;
    const RecordNumber from = std::max(range.first, number);
    if (!next || from < *next) next = from;
  }
  return next;
}

std::optional<RecordNumber> RecordList::Last() const {
  if (all_) return std::nullopt;
  RecordNumber last = 0;
  for (const Range& range : ranges_) {
    // One open range leaves no highest number.
    if (!range.last) return std::nullopt;
    last = std::max(last, *range.last);
  }
  return last;
}

}  // namespace chart2auto
