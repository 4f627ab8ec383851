// A table of text cells in aligned columns for a terminal, two blanks apart.
// Widths count characters (UTF-8 code points): every character the dumps
// show takes one column.

#ifndef CHART2AUTO_DUMP_TEXT_TABLE_H_
#define CHART2AUTO_DUMP_TEXT_TABLE_H_

#include <string>
#include <vector>

namespace chart2auto {

class TextTable {
 public:
  enum class Align { kLeft, kRight };
  struct Column {
    std::string heading;
    Align align;
  };

  explicit TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

  // REQUIRES: one cell per column, each valid UTF-8.
  void AddRow(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

  // The heading line and every row, each ended by a line feed, with no
  // blanks at the ends of the lines.
  std::string Render() const;

 private:
  std::vector<Column> columns_;
  std::vector<std::vector<std::string>> rows_;
};

// The number of code points in utf8.
size_t DisplayWidth(const std::string& utf8);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_TABLE_H_
