// The CSV form of the dumps (record_dump.h).

#include <algorithm>
#include <string>
#include <string_view>

#include "dump/decimal.h"
#include "dump/field_values.h"
#include "dump/record_dump.h"
#include "records/byte_order.h"

namespace chart2auto {
namespace {

// Appends a cell that needs no quotes: a number or hex digits.
void AppendPlainCell(std::string& row, std::string_view cell) {
  if (!row.empty() && row.back() != '\n') row += ',';
  row += cell;
}

// Appends a cell, in quotes with its quotes doubled when it holds a comma,
// a quote or a line break.
void AppendCell(std::string& row, std::string_view cell) {
  const bool plain = std::none_of(cell.begin(), cell.end(), [](char c) {
    return c == ',' || c == '"' || c == '\r' || c == '\n';
  });
  if (plain) return AppendPlainCell(row, cell);
  if (!row.empty() && row.back() != '\n') row += ',';
  row += '"';
  for (char c : cell) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

void EndRow(std::string& row) {
  row += "\r\n";
}

std::string HeaderRow(RecordLayout layout) {
  std::string row;
  AppendCell(row, "record");
  if (layout == RecordLayout::kChart) AppendCell(row, "role");
  for (const FieldInfo& field : FieldsOf(layout)) {
    if (!IsGroup(field)) {
      AppendCell(row, field.name);
      continue;
    }
    for (size_t slot = 1; slot <= field.count; ++slot) {
      AppendCell(row, std::string(field.name) + "[" + std::to_string(slot) + "]");
    }
  }
  EndRow(row);
  return row;
}

void AppendField(std::string& row, ByteSpan record, const FieldInfo& field, CodePage page) {
  switch (field.kind) {
    case FieldKind::kText:
      return AppendCell(row, DecodeText(TextChars(record, field), page));
    case FieldKind::kByte:
      return AppendCell(row, DecodeText(record.subspan(field.offset, 1), page));
    case FieldKind::kUnused:
      return AppendPlainCell(row, HexBytes(record.subspan(field.offset, field.size)));
    default:
      break;
  }
  for (size_t slot = 1; slot <= field.count; ++slot) {
    if (field.kind != FieldKind::kDouble) {
      AppendPlainCell(row, NumberText(record, field, slot));
      continue;
    }
    DecimalText buffer;
    AppendPlainCell(row,
                    DoubleDecimal(DecodeFixed64(record.data() + SlotOffset(field, slot)), buffer));
  }
}

class CsvRecords : public DumpSink {
 public:
  CsvRecords(RecordLayout layout, Output& out) : layout_(layout), out_(out) {
    out_.Write(HeaderRow(layout));
  }

  void Add(size_t number, ByteSpan record) override {
    row_.clear();
    AppendPlainCell(row_, std::to_string(number));
    if (layout_ == RecordLayout::kChart) AppendCell(row_, ChartRole(number));
    for (const FieldInfo& field : FieldsOf(layout_)) {
      AppendField(row_, record, field, CodePageOf(layout_));
    }
    EndRow(row_);
    out_.Write(row_);
  }

 private:
  RecordLayout layout_;
  Output& out_;
  std::string row_;
};

}  // namespace

std::unique_ptr<DumpSink> CsvSink(RecordLayout layout, Output& out) {
  return std::make_unique<CsvRecords>(layout, out);
}

}  // namespace chart2auto
