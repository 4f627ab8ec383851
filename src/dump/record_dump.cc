#include "dump/record_dump.h"

#include <span>
#include <vector>

#include "driver/run_conversion.h"
#include "dump/field_values.h"
#include "dump/json_writer.h"
#include "dump/record_fields.h"
#include "dump/text_table.h"
#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

using Align = TextTable::Align;

std::span<const FieldInfo> FieldsOf(RecordLayout layout) {
  return layout == RecordLayout::kAuto ? AutoFields() : ChartFields();
}

CodePage CodePageOf(RecordLayout layout) {
  return layout == RecordLayout::kAuto ? CodePage::kOem437 : CodePage::kAnsi1252;
}

size_t RecordNumber(RecordLayout layout, size_t index) {
  return layout == RecordLayout::kAuto ? index + 1 : index;
}

const char* ChartRole(size_t index) {
  if (index == 0) return "header";
  return index <= static_cast<size_t>(kChartsPerRun) ? "chart" : "unread";
}

// One record seen through its layout's field table.
class RecordView {
 public:
  RecordView(RecordLayout layout, ByteSpan record)
      : fields_(FieldsOf(layout)), page_(CodePageOf(layout)), record_(record) {}

  std::string Text(const char* name) const {
    return DisplayText(TextChars(record_, FieldNamed(fields_, name)), page_);
  }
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

std::vector<std::string> TableRow(const RecordImage& image, size_t index) {
  const RecordView view(image.layout(), image.Record(index));
  std::vector<std::string> row = {std::to_string(RecordNumber(image.layout(), index))};
  if (image.layout() == RecordLayout::kChart) row.push_back(ChartRole(index));
  row.insert(row.end(), {view.Text("name"), view.Text("dateText"), view.Text("timeText"),
                         view.Text("zoneText"), view.TextAndSide("longitudeText", "longitudeSide"),
                         view.TextAndSide("latitudeText", "latitudeSide"), view.Text("placeText"),
                         view.Number("chartType"), view.Number("chartVariant"),
                         view.Number("houseSystem"), view.Number("julianDay")});
  return row;
}

void WriteTextField(JsonWriter& json, ByteSpan record, const FieldInfo& field, CodePage page) {
  json.BeginObject();
  json.Key("text").String(DecodeText(TextChars(record, field), page));
  json.Key("length").Integer(record[field.offset]);
  json.Key("hex").String(HexBytes(record.subspan(field.offset + 1, field.count)));
  json.EndObject();
}

void WriteNumber(JsonWriter& json, ByteSpan record, const FieldInfo& field, size_t slot) {
  const std::string text = NumberText(record, field, slot);
  if (IsJsonNumber(record, field, slot)) {
    json.Number(text);
  } else {
    json.String(text);
  }
}

void WriteField(JsonWriter& json, ByteSpan record, const FieldInfo& field, CodePage page) {
  json.Key(field.name);
  switch (field.kind) {
    case FieldKind::kText:
      WriteTextField(json, record, field, page);
      return;
    case FieldKind::kByte:
      json.String(DecodeText(record.subspan(field.offset, 1), page));
      return;
    case FieldKind::kUnused:
      json.String(HexBytes(record.subspan(field.offset, field.size)));
      return;
    default:
      break;
  }
  if (field.count == 1) return WriteNumber(json, record, field, 1);
  json.BeginArray();
  for (size_t slot = 1; slot <= field.count; ++slot) WriteNumber(json, record, field, slot);
  json.EndArray();
}

}  // namespace

RecordImage::RecordImage(RecordLayout layout, ByteSpan bytes)
    : layout_(layout),
      recordSize_(layout == RecordLayout::kAuto ? kAutoRecordSize : kChartRecordSize),
      bytes_(bytes) {}

std::string DumpTable(const RecordImage& image) {
  TextTable table(TableColumns(image.layout()));
  for (size_t i = 0; i < image.Count(); ++i) table.AddRow(TableRow(image, i));
  return table.Render();
}

std::string DumpJsonLines(const RecordImage& image) {
  std::string lines;
  for (size_t i = 0; i < image.Count(); ++i) {
    const ByteSpan record = image.Record(i);
    JsonWriter json;
    json.BeginObject().Key("record").Integer(static_cast<int64_t>(RecordNumber(image.layout(), i)));
    if (image.layout() == RecordLayout::kChart) json.Key("role").String(ChartRole(i));
    for (const FieldInfo& field : FieldsOf(image.layout())) {
      WriteField(json, record, field, CodePageOf(image.layout()));
    }
    json.EndObject();
    lines += json.text() + "\n";
  }
  return lines;
}

}  // namespace chart2auto
