// The CSV format: records as rows for spreadsheets, and its row in the
// table of formats.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "dump/fields/field_values.h"
#include "dump/formats/format_table.h"
#include "dump/text/hex_text.h"
#include "dump/text/page_text.h"
#include "dump/text/vector16.h"
#include "platform/code_pages.h"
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

// The last column names the pair that decoded the row's texts.
constexpr char kPagesColumn[] = "codePages";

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
  AppendCell(row, kPagesColumn);
  EndRow(row);
  return row;
}

// Whether a cell of these characters needs quotes: a comma or a quote,
// which decode to themselves in every page. Line breaks are control
// bytes, shown as \xNN. Sixteen bytes are looked at together, then eight:
// a byte of a word equals c where the word XOR c in every byte has a zero
// byte.
bool NeedsQuotes(ByteSpan chars) {
  size_t at = 0;
  for (; at + 16 <= chars.size(); at += 16) {
    Vector16 v;
    std::memcpy(&v, chars.data() + at, sizeof v);
    const Vector16 hits = reinterpret_cast<Vector16>((v == ',') | (v == '"'));
    uint64_t words[2];
    std::memcpy(words, &hits, sizeof words);
    if ((words[0] | words[1]) != 0) return true;
  }
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighBits = 0x8080808080808080;
  const auto holds = [](uint64_t word, uint8_t c) {
    const uint64_t x = word ^ (kOnes * c);
    return ((x - kOnes) & ~x & kHighBits) != 0;
  };
  for (; at + 8 <= chars.size(); at += 8) {
    const uint64_t word = DecodeFixed64(chars.data() + at);
    if (holds(word, ',') || holds(word, '"')) return true;
  }
  return std::any_of(chars.begin() + at, chars.end(),
                     [](uint8_t c) { return c == ',' || c == '"'; });
}

// Whether a text is an optional sign, digits and at most one point among
// them: a number a spreadsheet takes as a number.
bool IsPlainNumber(ByteSpan chars) {
  size_t at = chars[0] == '+' || chars[0] == '-' ? 1 : 0;
  const auto digits = [&] {
    const size_t start = at;
    while (at < chars.size() && chars[at] >= '0' && chars[at] <= '9') ++at;
    return at > start;
  };
  if (!digits()) return false;
  if (at < chars.size() && chars[at] == '.' && (++at, !digits())) return false;
  return at == chars.size();
}

bool IsFormulaStart(uint8_t c) {
  return c == '=' || c == '+' || c == '-' || c == '@';
}

// Whether a spreadsheet would take a text for a formula: it begins with =,
// +, - or @ (a tab or carriage return, the others, are shown as \xNN) and
// is not a plain number. Such a text gets an apostrophe in front, as common
// spreadsheet exports do, which the spreadsheet shows as text. So that a
// reader can take the guard off again, a text that begins with apostrophes
// followed by one of those characters gets one more.
bool NeedsGuard(ByteSpan chars) {
  size_t at = 0;
  while (at < chars.size() && chars[at] == '\'') ++at;
  if (at == chars.size() || !IsFormulaStart(chars[at])) return false;
  return at > 0 || !IsPlainNumber(chars);
}

class CsvRecordSink : public DumpSink {
 public:
  CsvRecordSink(RecordLayout layout, CodePagePair codePages, Output& out)
      : layout_(layout),
        out_(out),
        page_(CodePageOf(layout, codePages)),
        pagesCell_("," + PairName(codePages) + "\r\n") {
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
    row.Append(pagesCell_);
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
    AppendSlotTexts(row, field.kind, record.data() + field.offset, field.count,
                    field.size / field.count, {',', false});
  }

  // The characters as the table shows them, guarded against formulas;
  // in quotes, a quote doubled.
  void AppendTextCell(TextBuffer& row, ByteSpan chars) const {
    row.Append(',');
    const std::string_view guard = NeedsGuard(chars) ? "'" : "";
    if (!NeedsQuotes(chars)) {
      row.Append(guard);
      return page_.AppendShown(row, chars);
    }
    row.Append('"');
    row.Append(guard);
    page_.AppendShownQuoted(row, chars);
    row.Append('"');
  }

  RecordLayout layout_;
  Output& out_;
  PageText page_;
  std::string pagesCell_;  // the last cell and the end of the row
};

// A header row of the JSON output's names, a group's slots as name[k], then
// one row per record: a text as its characters, a side byte as its
// character, an unused range as hex, and last the pair (codePages). Quoted by RFC 4180, lines
// ending in CR LF, UTF-8.
std::unique_ptr<DumpSink> CsvRecords(RecordLayout layout, CodePagePair codePages, Output& out) {
  return std::make_unique<CsvRecordSink>(layout, codePages, out);
}

}  // namespace

extern const OutputFormat kCsvFormat = {
    "csv",      "--csv", "CSV",  "a header row and one CSV row per record", Output::Kind::kText,
    CsvRecords, nullptr, nullptr};

}  // namespace chart2auto
