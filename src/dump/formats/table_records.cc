// The table format: records in aligned columns for a terminal, and its row
// in the table of formats.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dump/fields/field_values.h"
#include "dump/fields/record_fields.h"
#include "dump/formats/format_table.h"
#include "dump/formats/table_forms.h"
#include "dump/text/page_text.h"
#include "dump/text/text_table.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

using Align = TextTable::Align;

// Rows held back to settle the table's column widths.
constexpr size_t kTableWindow = 256;

std::vector<TextTable::Column> TableColumns(RecordLayout layout) {
  std::vector<TextTable::Column> columns = {{"#", Align::kRight}};
  if (layout == RecordLayout::kChart) columns.push_back({"role", Align::kLeft});
  for (const char* heading : {"name", "date", "time", "zone", "longitude", "latitude", "place"}) {
    columns.push_back({heading, Align::kLeft});
  }
  for (const char* heading : {"chartType", "chartVariant", "houseSystem", "julianDay"}) {
    columns.push_back({heading, Align::kRight});
  }
  return columns;
}

// The fields that the columns show, found once: a text, or a text and its
// side byte after a blank, or a number.
struct ColumnField {
  const FieldInfo* field;
  const FieldInfo* side = nullptr;
};

std::vector<ColumnField> ColumnFields(RecordLayout layout) {
  const std::span<const FieldInfo> fields = FieldsOf(layout);
  const auto named = [&](const char* name) { return &FieldNamed(fields, name); };
  return {{named("name")},
          {named("dateText")},
          {named("timeText")},
          {named("zoneText")},
          {named("longitudeText"), named("longitudeSide")},
          {named("latitudeText"), named("latitudeSide")},
          {named("placeText")},
          {named("chartType")},
          {named("chartVariant")},
          {named("houseSystem")},
          {named("julianDay")}};
}

class TableRecordSink : public DumpSink {
 public:
  TableRecordSink(RecordLayout layout, CodePagePair codePages, Output& out)
      : layout_(layout),
        page_(CodePageOf(layout, codePages)),
        out_(out),
        table_(TableColumns(layout), kTableWindow),
        fields_(ColumnFields(layout)),
        row_(TableColumns(layout).size()) {
    out_.Write(PagesLine(layout, codePages));
  }

  void Add(RecordNumber number, ByteSpan record) override {
    // The row's cells are kept from record to record, and so is their room.
    auto cell = row_.begin();
    *cell++ = std::to_string(number);
    if (layout_ == RecordLayout::kChart) *cell++ = ChartRole(number);
    for (const ColumnField& column : fields_) (cell++)->assign(CellText(record, column));
    table_.AddRow(row_, text_);
    Pass();
  }
  void Finish() override {
    table_.Finish(text_);
    Pass();
  }

 private:
  std::string_view CellText(ByteSpan record, const ColumnField& column) {
    scratch_.Clear();
    const FieldInfo& field = *column.field;
    if (field.kind != FieldKind::kText) {
      AppendSlotText(scratch_, field.kind, record.data() + field.offset);
      return scratch_.View();
    }
    page_.AppendShown(scratch_, TextChars(record, field));
    if (column.side != nullptr) {
      scratch_.Append(' ');
      page_.AppendShown(scratch_, record.subspan(column.side->offset, 1));
    }
    return scratch_.View();
  }

  void Pass() {
    out_.Write(text_);
    text_.clear();
  }

  RecordLayout layout_;
  PageText page_;
  Output& out_;
  TextTable table_;
  std::vector<ColumnField> fields_;
  std::vector<std::string> row_;
  TextBuffer scratch_;
  std::string text_;
};

// The line that names the pair, a heading line, then one line per record:
// number, (role,) name, date,
// time, zone, longitude and side, latitude and side, place, chartType,
// chartVariant, houseSystem and julianDay.
std::unique_ptr<DumpSink> TableRecords(RecordLayout layout, CodePagePair codePages, Output& out) {
  return std::make_unique<TableRecordSink>(layout, codePages, out);
}

}  // namespace

std::string PagesLine(RecordLayout layout, CodePagePair codePages) {
  return "Code pages " + PairName(codePages) + ": texts decoded as " + PageRoleOf(layout) + " " +
         std::to_string(PageNumberOf(layout, codePages)) + "\n";
}

extern const OutputFormat kTableFormat = {
    "table", "", "table", "", Output::Kind::kText, TableRecords, TableDiff, WriteCheckText};

}  // namespace chart2auto
