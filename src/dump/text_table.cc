/*
 * Lays out rows in aligned text columns, all at once when Render is called. AddRow only keeps each
 * row, so the whole table stays in memory until then. Render takes each column's width as the
 * widest of its heading and its cells, then has RenderLine pad every line, the heading line first.
 */
#include "dump/text_table.h"

#include <algorithm>

namespace chart2auto {
namespace {

constexpr size_t kColumnGap = 2;

std::string RenderLine(const std::vector<TextTable::Column>& columns,
                       const std::vector<std::string>& cells, const std::vector<size_t>& widths) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line.append(kColumnGap, ' ');
    // This is never negative for a cell from rows_, because Render makes each width the largest
    // DisplayWidth in its column.
    const std::string padding(widths[i] - DisplayWidth(cells[i]), ' ');
    if (columns[i].align == TextTable::Align::kRight) line += padding;
    line += cells[i];
    if (columns[i].align == TextTable::Align::kLeft) line += padding;
  }
  // Trailing blanks go, including the padding of empty cells at the end. A line of blanks only
  // gives npos, and npos + 1 wraps to 0, so the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line + "\n";
}

}  // namespace

// "é" is C3 A9: A9 is of the form 10xxxxxx, so the pair counts 1.
size_t DisplayWidth(const std::string& utf8) {
  // Counts every byte that does not continue a multi-byte sequence.
  return static_cast<size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string TextTable::Render() const {
  std::vector<std::string> headings;
  std::vector<size_t> widths;
  for (const Column& column : columns_) {
    headings.push_back(column.heading);
    widths.push_back(DisplayWidth(column.heading));
  }
  for (const auto& row : rows_) {
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
  }
  std::string text = RenderLine(columns_, headings, widths);
  for (const auto& row : rows_) text += RenderLine(columns_, row, widths);
  return text;
}

}  // namespace chart2auto
