/*
 * Builds the aligned-table form of the dumps and the loop that feeds records into any dump sink.
 * FeedRecords pulls selected records from the reader in order and hands each one to the sink's Add
 * with its number. It calls Finish once the reader gives an empty record. The table sink turns
 * each record into a row of texts through RecordView and lets TextTable hold back up to
 * kTableWindow rows to settle the column widths. Whatever text the table appends is written out
 * right away.
 */
#include "dump/record_dump.h"

#include <string>
#include <vector>

#include "dump/field_values.h"
#include "dump/record_fields.h"
#include "dump/text_table.h"

namespace chart2auto {
namespace {

using Align = TextTable::Align;

// Rows held back to settle the table's column widths.
constexpr size_t kTableWindow = 256;

// One record seen through its layout's field table.
class RecordView {
 public:
  RecordView(RecordLayout layout, ByteSpan record)
      : fields_(FieldsOf(layout)), page_(CodePageOf(layout)), record_(record) {}

  std::string Text(const char* name) const {
    return DisplayText(TextChars(record_, FieldNamed(fields_, name)), page_);
  }
  // The side's single byte is decoded and placed after its text with a blank, so a coordinate and
  // its side share one cell.
  std::string TextAndSide(const char* text, const char* side) const {
    const FieldInfo& sideField = FieldNamed(fields_, side);
    return Text(text) + " " + DisplayText(record_.subspan(sideField.offset, 1), page_);
  }
  std::string Number(const char* name) const {
    return NumberText(record_, FieldNamed(fields_, name));
  }

 private:
  std::span<const FieldInfo> fields_;
  CodePage page_;
  ByteSpan record_;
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

// The cells must match TableColumns one for one: the number, the role only for charts, seven texts
// and then four numbers.
std::vector<std::string> TableRow(RecordLayout layout, size_t number, ByteSpan record) {
  const RecordView view(layout, record);
  std::vector<std::string> row = {std::to_string(number)};
  if (layout == RecordLayout::kChart) row.push_back(ChartRole(number));
  row.insert(row.end(), {view.Text("name"), view.Text("dateText"), view.Text("timeText"),
                         view.Text("zoneText"), view.TextAndSide("longitudeText", "longitudeSide"),
                         view.TextAndSide("latitudeText", "latitudeSide"), view.Text("placeText"),
                         view.Number("chartType"), view.Number("chartVariant"),
                         view.Number("houseSystem"), view.Number("julianDay")});
  return row;
}

class TableRecords : public DumpSink {
 public:
  TableRecords(RecordLayout layout, Output& out)
      : layout_(layout), out_(out), table_(TableColumns(layout), kTableWindow) {}

  void Add(size_t number, ByteSpan record) override {
    table_.AddRow(TableRow(layout_, number, record), text_);
    Pass();
  }
  // Lets the table append the rows it still holds back, so the last rows are written too.
  void Finish() override {
    table_.Finish(text_);
    Pass();
  }

 private:
  // Each call writes and clears what the table appended to text_ since the previous call, so
  // nothing is written twice.
  void Pass() {
    out_.Write(text_);
    text_.clear();
  }

  RecordLayout layout_;
  Output& out_;
  TextTable table_;
  std::string text_;
};

}  // namespace

std::unique_ptr<DumpSink> TableSink(RecordLayout layout, Output& out) {
  return std::make_unique<TableRecords>(layout, out);
}

void FeedRecords(RecordReader& reader, RecordLayout layout, const RecordList& selected,
                 DumpSink& sink) {
  // Numbers start at the layout's first record number and go up by one per round. An empty record
  // ends the feed, and Finish is called even when no record came.
  for (size_t number = FirstRecordNumber(layout);; ++number) {
    const ByteSpan record = NextSelected(reader, selected, number);
    if (record.empty()) break;
    sink.Add(number, record);
  }
  sink.Finish();
}

}  // namespace chart2auto
