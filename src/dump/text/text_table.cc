#include "dump/text/text_table.h"

#include <algorithm>
#include <cstdint>

#include "records/byte_order.h"

namespace chart2auto {
namespace {

constexpr size_t kColumnGap = 2;

}  // namespace

size_t DisplayWidth(const std::string& utf8) {
  // Counts every byte that does not continue a multi-byte sequence: all
  // but those of the form 10xxxxxx, found eight at a time. Their marks,
  // one in each byte, are added up by one multiplication: a popcount would
  // be a call on processors that may lack the instruction.
  constexpr uint64_t kHighBits = 0x8080808080808080;
  constexpr uint64_t kOnes = 0x0101010101010101;
  size_t continuing = 0;
  size_t at = 0;
  for (; at + 8 <= utf8.size(); at += 8) {
    const uint64_t word = DecodeFixed64(reinterpret_cast<const uint8_t*>(utf8.data() + at));
    const uint64_t marks = (word & ~(word << 1) & kHighBits) >> 7;
    continuing += static_cast<size_t>((marks * kOnes) >> 56);
  }
  for (; at < utf8.size(); ++at) continuing += (utf8[at] & 0xC0) == 0x80 ? 1 : 0;
  return utf8.size() - continuing;
}

TextTable::TextTable(std::vector<Column> columns, size_t window)
    : columns_(std::move(columns)), window_(window) {}

void TextTable::AddRow(const std::vector<std::string>& cells, std::string& out) {
  if (!widths_.empty()) return AppendLine(cells, out);
  held_.push_back(cells);
  if (held_.size() == window_) Settle(out);
}

void TextTable::Finish(std::string& out) {
  if (widths_.empty()) Settle(out);
}

void TextTable::Settle(std::string& out) {
  std::vector<std::string> headings;
  for (const Column& column : columns_) {
    headings.push_back(column.heading);
    widths_.push_back(DisplayWidth(column.heading));
  }
  for (const auto& row : held_) {
    for (size_t i = 0; i < row.size(); ++i) widths_[i] = std::max(widths_[i], DisplayWidth(row[i]));
  }
  AppendLine(headings, out);
  for (const auto& row : held_) AppendLine(row, out);
  held_.clear();
  held_.shrink_to_fit();
}

void TextTable::AppendLine(const std::vector<std::string>& cells, std::string& out) const {
  const size_t start = out.size();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out.append(kColumnGap, ' ');
    const size_t width = DisplayWidth(cells[i]);
    const size_t padding = width < widths_[i] ? widths_[i] - width : 0;
    if (columns_[i].align == Align::kRight) out.append(padding, ' ');
    out += cells[i];
    if (columns_[i].align == Align::kLeft) out.append(padding, ' ');
  }
  const size_t end = out.find_last_not_of(' ');
  out.resize(end == std::string::npos || end < start ? start : end + 1);
  out += '\n';
}

}  // namespace chart2auto
