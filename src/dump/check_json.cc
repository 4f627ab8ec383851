/*
 * Turns a ChartFileCheck into one JSON object followed by a newline. It holds whether the run
 * succeeds, the records AUTO.DAT would hold, the file's whole records and partial bytes, and the
 * stop or null. WriteStop fills the stop object through WritePosition and WriteFieldAt, and Report
 * adds the two-line text the converter prints.
 */
#include "dump/check_json.h"

#include <array>
#include <optional>
#include <span>

#include "driver/report.h"
#include "dump/dump_layout.h"
#include "dump/field_values.h"
#include "dump/json_writer.h"
#include "dump/record_fields.h"

namespace chart2auto {
namespace {

// The name of the step that reads a record, which no conversion step names.
constexpr char kReadingStep[] = "reading the record";

std::string Report(const RunStop& stop, const char* moduleName) {
  std::array<char, 512> text;
  // Module offset 0, so the report's address reads as eight zero digits; text past 512 bytes is
  // cut.
  const size_t size =
      FormatReport(stop.className.c_str(), moduleName, 0, stop.message.c_str(), text);
  return std::string(text.data(), size);
}

// A field's name and the offset it was found at, or two nulls.
void WriteFieldAt(JsonWriter& json, const char* nameKey, const char* offsetKey,
                  std::span<const FieldInfo> fields, std::optional<size_t> offset) {
  // An absent offset still writes both keys as null, so every stop object has the same keys.
  if (!offset) {
    json.Key(nameKey).Null().Key(offsetKey).Null();
    return;
  }
  json.Key(nameKey).String(FieldNameAt(fields, *offset));
  json.Key(offsetKey).Integer(static_cast<int64_t>(*offset));
}

// Where the conversion stood: its fields, and the chart value it read.
void WritePosition(JsonWriter& json, const RunStop& stop) {
  std::optional<size_t> autoOffset;
  std::optional<size_t> chartOffset;
  // A reading stop has no position, so both fields become null; the chart field is also null when
  // no chart field fed the failing one.
  if (!stop.reading) autoOffset = stop.position.autoOffset;
  if (!stop.reading && stop.position.chartOffset != kNoChartField) {
    chartOffset = stop.position.chartOffset;
  }
  WriteFieldAt(json, "autoField", "autoOffset", AutoFields(), autoOffset);
  WriteFieldAt(json, "chartField", "chartOffset", ChartFields(), chartOffset);
  // Without a chart offset the slot's field stays null, and the value is written as null.
  const FieldSlot found = chartOffset ? FindField(ChartFields(), *chartOffset) : FieldSlot{};
  json.Key("value");
  if (found.field == nullptr) {
    json.Null();
  } else {
    WriteFieldValue(json, ByteSpan(stop.prepared.bytes), *found.field, found.slot,
                    CodePageOf(RecordLayout::kChart));
  }
}

void WriteStop(JsonWriter& json, const RunStop& stop, const char* moduleName) {
  json.BeginObject().Key("chart").Integer(static_cast<int64_t>(stop.chart));
  json.Key("stage").String(stop.reading ? "reading" : "converting");
  json.Key("step").String(stop.reading ? kReadingStep : StepName(stop.position.step));
  WritePosition(json, stop);
  json.Key("failureClass").String(stop.className);
  json.Key("failureMessage").String(stop.message);
  json.Key("report").String(Report(stop, moduleName)).EndObject();
}

}  // namespace

std::string CheckJson(const ChartFileCheck& check, const char* moduleName) {
  JsonWriter json;
  // True exactly when no chart stopped the run.
  json.BeginObject().Key("succeeds").Bool(!check.stop);
  json.Key("autoDatRecords").Integer(static_cast<int64_t>(AutoDatRecords(check)));
  json.Key("wholeRecords").Integer(static_cast<int64_t>(check.wholeRecords));
  json.Key("partialRecordBytes").Integer(static_cast<int64_t>(check.remainderSize));
  json.Key("stop");
  if (check.stop) {
    WriteStop(json, *check.stop, moduleName);
  } else {
    json.Null();
  }
  json.EndObject();
  return json.text() + "\n";
}

}  // namespace chart2auto
