// A table of text cells in aligned columns for a terminal, two blanks apart,
// written as it goes: the column widths are settled by the first rows (a
// window of fixed size), and a later cell wider than its column pushes the
// rest of its line to the right instead of being cut. Widths count
// characters (UTF-8 code points): every character the dumps show takes one
// column.

#ifndef CHART2AUTO_DUMP_TEXT_TEXT_TABLE_H_
#define CHART2AUTO_DUMP_TEXT_TEXT_TABLE_H_

#include <cstddef>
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

  // REQUIRES: window >= 1.
  TextTable(std::vector<Column> columns, size_t window);

  // Appends to out what can be written so far: nothing while the window
  // fills, then the heading line and the window's rows, then each row.
  // Every line ends in a line feed and has no blanks at its end.
  // REQUIRES: one cell per column, each valid UTF-8.
  void AddRow(const std::vector<std::string>& cells, std::string& out);

  // Appends what is still held: the heading line and the rows of a window
  // that never filled.
  void Finish(std::string& out);

 private:
  void Settle(std::string& out);
  void AppendLine(const std::vector<std::string>& cells, std::string& out) const;

  std::vector<Column> columns_;
  size_t window_;
  std::vector<std::vector<std::string>> held_;
  std::vector<size_t> widths_;  // empty until settled
};

// The number of code points in utf8.
size_t DisplayWidth(const std::string& utf8);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_TEXT_TEXT_TABLE_H_
