// The CSV form of the dumps (record_dump.h).

#include <algorithm>
#include <string>
#include <string_view>

#include "dump/field_values.h"
#include "dump/page_text.h"
#include "dump/record_dump.h"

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

// Whether a cell of these characters needs quotes: a comma, a quote or a
// line break, which decode to themselves in both code pages.
bool NeedsQuotes(ByteSpan chars) {
  return std::any_of(chars.begin(), chars.end(),
                     [](uint8_t c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

class CsvRecords : public DumpSink {
 public:
  CsvRecords(RecordLayout layout, Output& out)
      : layout_(layout), out_(out), page_(CodePageOf(layout)) {
    out_.Write(HeaderRow(layout));
  }

  void Add(RecordNumber number, ByteSpan record) override {
    TextBuffer& row = out_.Pending();
    row.AppendInteger(static_cast<int64_t>(number));
    if (layout_ == RecordLayout::kChart) {
      row.Append(',');
      row.Append(ChartRole(number));
    }
    for (const FieldInfo& field : FieldsOf(layout_)) AppendField(row, record, field);
    row.Append("\r\n");
    out_.Written();
  }

 private:
  // The field's cells, each after a comma.
  void AppendField(TextBuffer& row, ByteSpan record, const FieldInfo& field) const {
    switch (field.kind) {
      case FieldKind::kText:
        return AppendTextCell(row, TextChars(record, field));
      case FieldKind::kByte:
        return AppendTextCell(row, record.subspan(field.offset, 1));
      case FieldKind::kUnused:
        row.Append(',');
        return AppendHex(row, record.subspan(field.offset, field.size));
      default:
        break;
    }
    const uint8_t* slot = record.data() + field.offset;
    const size_t stride = field.size / field.count;
    for (size_t i = 0; i < field.count; ++i, slot += stride) {
      row.Append(',');
      AppendSlotText(row, field.kind, slot);
    }
  }

  void AppendTextCell(TextBuffer& row, ByteSpan chars) const {
    if (!NeedsQuotes(chars)) {
      row.Append(',');
      return page_.AppendUtf8(row, chars);
    }
    std::string cell;
    AppendCell(cell, DecodeText(chars, CodePageOf(layout_)));
    row.Append(',');
    row.Append(cell);
  }

  RecordLayout layout_;
  Output& out_;
  PageText page_;
};

}  // namespace

std::unique_ptr<DumpSink> CsvSink(RecordLayout layout, Output& out) {
  return std::make_unique<CsvRecords>(layout, out);
}

}  // namespace chart2auto
