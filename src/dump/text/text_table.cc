#include "dump/text/text_table.h"

#include <algorithm>

namespace chart2auto {
namespace {

constexpr size_t kColumnGap = 2;

}  // namespace

size_t DisplayWidth(const std::string& utf8) {
  // Counts every byte that does not continue a multi-byte sequence.
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

TextTable::TextTable(std::vector<Column> columns, size_t window)
    : columns_(std::move(columns)), window_(window) {}

void TextTable::AddRow(std::vector<std::string> cells, std::string& out) {
  if (!widths_.empty()) return AppendLine(cells, out);
  held_.push_back(std::move(cells));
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
