// The table format: records in aligned columns for a terminal, and its row
// in the table of formats.

#include <memory>
#include <string>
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

// One record seen through its layout's field table.
class RecordView {
 public:
  // scratch: room for a cell's text, kept from row to row.
  RecordView(RecordLayout layout, const PageText& page, ByteSpan record, TextBuffer& scratch)
      : fields_(FieldsOf(layout)), page_(page), record_(record), scratch_(scratch) {}

  std::string Text(const char* name) const {
    scratch_.Clear();
    AppendText(name);
    return std::string(scratch_.View());
  }
  std::string TextAndSide(const char* name, const char* side) const {
    scratch_.Clear();
    AppendText(name);
    scratch_.Append(' ');
    page_.AppendShown(scratch_, record_.subspan(FieldNamed(fields_, side).offset, 1));
    return std::string(scratch_.View());
  }
  std::string Number(const char* name) const {
    return NumberText(record_, FieldNamed(fields_, name));
  }

 private:
  void AppendText(const char* name) const {
    page_.AppendShown(scratch_, TextChars(record_, FieldNamed(fields_, name)));
  }

  std::span<const FieldInfo> fields_;
  const PageText& page_;
  ByteSpan record_;
  TextBuffer& scratch_;
};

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

std::vector<std::string> TableRow(RecordLayout layout, const PageText& page, RecordNumber number,
                                  ByteSpan record, TextBuffer& scratch) {
  const RecordView view(layout, page, record, scratch);
  std::vector<std::string> row = {std::to_string(number)};
  if (layout == RecordLayout::kChart) row.push_back(ChartRole(number));
  row.insert(row.end(), {view.Text("name"), view.Text("dateText"), view.Text("timeText"),
                         view.Text("zoneText"), view.TextAndSide("longitudeText", "longitudeSide"),
                         view.TextAndSide("latitudeText", "latitudeSide"), view.Text("placeText"),
                         view.Number("chartType"), view.Number("chartVariant"),
                         view.Number("houseSystem"), view.Number("julianDay")});
  return row;
}

class TableRecordSink : public DumpSink {
 public:
  TableRecordSink(RecordLayout layout, CodePagePair codePages, Output& out)
      : layout_(layout),
        page_(CodePageOf(layout, codePages)),
        out_(out),
        table_(TableColumns(layout), kTableWindow) {
    out_.Write(PagesLine(layout, codePages));
  }

  void Add(RecordNumber number, ByteSpan record) override {
    table_.AddRow(TableRow(layout_, page_, number, record, scratch_), text_);
    Pass();
  }
  void Finish() override {
    table_.Finish(text_);
    Pass();
  }

 private:
  void Pass() {
    out_.Write(text_);
    text_.clear();
  }

  RecordLayout layout_;
  PageText page_;
  Output& out_;
  TextTable table_;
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
