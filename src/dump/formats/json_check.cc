// The check as data, for scripts and the page: one JSON object on one line.
//
//   succeeds            whether the run would succeed
//   autoDatRecords      the records AUTO.DAT would hold when the run ends
//   wholeRecords        the whole records among those a run reads (at most 32)
//   partialRecordBytes  the bytes of a partial record where the file ends
//                       before the 32nd record does, else 0
//   codePages           the pair the charts were converted with, "1250/852"
//   stop                null, or where and how the run would stop:
//     chart             1..31, or 0 for the header record
//     stage             "reading" (the record is missing or only partly
//                       there) or "converting"
//     step              StepName() of the step, or "reading the record"
//     autoField, autoOffset    the AUTO.DAT field being written and the
//                              offset of its slot; null when reading
//     chartField, chartOffset  the chart field it is made from and its
//                              offset; null when reading or when the field
//                              is made from flags or constants alone
//     value             the chart field's value as the JSON forms show a
//                       single value (a text decoded with the pair's ANSI
//                       page), or null without a chart field
//     failureClass, failureMessage  the failure, as the report words it
//     report            the report's two lines, as FormatReport gives them
//
// The report's code offset belongs to the converter's executable, which
// autodump cannot know: the report gives 00000000 in its place, as the
// browser module's reports do.

#include <array>
#include <optional>
#include <span>

#include "driver/report.h"
#include "dump/fields/dump_layout.h"
#include "dump/fields/field_values.h"
#include "dump/fields/record_fields.h"
#include "dump/formats/json_forms.h"
#include "dump/text/json_writer.h"
#include "platform/code_pages.h"

namespace chart2auto {
namespace {

// The name of the step that reads a record, which no conversion step names.
constexpr char kReadingStep[] = "reading the record";

std::string Report(const RunStop& stop, const char* moduleName) {
  std::array<char, 512> text;
  const size_t size =
      FormatReport(stop.className.c_str(), moduleName, 0, stop.message.c_str(), text);
  return std::string(text.data(), size);
}

// A field's name and the offset it was found at, or two nulls.
void WriteFieldAt(JsonWriter& json, const char* nameKey, const char* offsetKey,
                  std::span<const FieldInfo> fields, std::optional<size_t> offset) {
  if (!offset) {
    json.Key(nameKey).Null().Key(offsetKey).Null();
    return;
  }
  json.Key(nameKey).String(FieldNameAt(fields, *offset));
  json.Key(offsetKey).Integer(static_cast<int64_t>(*offset));
}

// Where the conversion stood: its fields, and the chart value it read.
void WritePosition(JsonWriter& json, const RunStop& stop, CodePagePair codePages) {
  std::optional<size_t> autoOffset;
  std::optional<size_t> chartOffset;
  if (!stop.reading) autoOffset = stop.position.autoOffset;
  if (!stop.reading && stop.position.chartOffset != kNoChartField) {
    chartOffset = stop.position.chartOffset;
  }
  WriteFieldAt(json, "autoField", "autoOffset", FieldsOf(RecordLayout::kAuto), autoOffset);
  WriteFieldAt(json, "chartField", "chartOffset", FieldsOf(RecordLayout::kChart), chartOffset);
  const FieldSlot found =
      chartOffset ? FindField(FieldsOf(RecordLayout::kChart), *chartOffset) : FieldSlot{};
  json.Key("value");
  if (found.field == nullptr) {
    json.Null();
  } else {
    WriteFieldValue(json, ByteSpan(stop.prepared.bytes), *found.field, found.slot,
                    CodePageOf(RecordLayout::kChart, codePages));
  }
}

void WriteStop(JsonWriter& json, const RunStop& stop, const CheckNames& names) {
  json.BeginObject().Key("chart").Integer(static_cast<int64_t>(stop.chart));
  json.Key("stage").String(stop.reading ? "reading" : "converting");
  json.Key("step").String(stop.reading ? kReadingStep : StepName(stop.position.step));
  WritePosition(json, stop, names.codePages);
  json.Key("failureClass").String(stop.className);
  json.Key("failureMessage").String(stop.message);
  json.Key("report").String(Report(stop, names.moduleName.c_str())).EndObject();
}

}  // namespace

// The report names the converter's module names.moduleName, which is
// printable ASCII; the file's name is not written.
void WriteCheckJson(const ChartFileCheck& check, const CheckNames& names, Output& out) {
  JsonWriter json;
  json.BeginObject().Key("succeeds").Bool(!check.stop);
  json.Key("autoDatRecords").Integer(static_cast<int64_t>(AutoDatRecords(check)));
  json.Key("wholeRecords").Integer(static_cast<int64_t>(check.wholeRecords));
  json.Key("partialRecordBytes").Integer(static_cast<int64_t>(check.remainderSize));
  json.Key("codePages").String(PairName(names.codePages));
  json.Key("stop");
  if (check.stop) {
    WriteStop(json, *check.stop, names);
  } else {
    json.Null();
  }
  json.EndObject();
  out.Write(json.text() + "\n");
}

}  // namespace chart2auto
