// What the page needs to know of the records and of the run, taken from the
// converter's own tables so that the page holds no offset, size or code of
// its own: both record layouts field by field, the run's counts, the codes
// the preparation and the conversion treat apart, the six-byte real's
// precision; and the converter's reduction of an angle to one turn.
//
// The description is one JSON text, made once:
//
//   {"chart":{"recordSize":1304,"fields":[{"name":"name","offset":0,"size":21,
//     "kind":"text","count":20},...]},
//    "auto":{...},
//    "run":{"headerRecords":1,"chartsPerRun":31,"autoFileName":"AUTO.DAT"},
//    "chartTypes":{"valuesCleared":11,"clearedPoints":13,
//                  "clearedTables":["pointValueB","pointValueC"]},
//    "houseSystems":{"oppositeMidheaven":4,"oppositeMidheavenCusp":4},
//    "points":{"ascendant":17,"midheaven":18},
//    "real6":{"significandBits":40}}

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/failure.h"
#include "convert/normalize_degrees.h"
#include "driver/run_facts.h"
#include "records/auto_record.h"
#include "records/chart_codes.h"
#include "records/chart_record.h"
#include "records/layout.h"
#include "records/real6.h"

namespace chart2auto {
namespace {

const char* KindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::kText:
      return "text";
    case FieldKind::kByte:
      return "byte";
    case FieldKind::kFlag:
      return "flag";
    case FieldKind::kInt16:
      return "int16";
    case FieldKind::kInt32:
      return "int32";
    case FieldKind::kDouble:
      return "double";
    case FieldKind::kReal6:
      return "real6";
    case FieldKind::kUnused:
      return "unused";
  }
  return "unknown";
}

// Names, field names and kinds are plain identifiers: quoted, never escaped.
std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

std::string Number(auto value) {
  return std::to_string(value);
}

// {"name":value,...} of values already written as JSON.
std::string Object(std::initializer_list<std::pair<std::string_view, std::string>> members) {
  std::string text;
  for (const auto& [name, value] : members) {
    text += (text.empty() ? "{" : ",") + Quoted(name) + ':' + value;
  }
  return text + '}';
}

std::string Array(const auto& items, auto write) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "[" : ",") + write(item);
  return text.empty() ? "[]" : text + ']';
}

std::string Layout(std::span<const FieldInfo> fields, size_t recordSize) {
  const auto field = [](const FieldInfo& f) {
    return Object({{"name", Quoted(f.name)},
                   {"offset", Number(f.offset)},
                   {"size", Number(f.size)},
                   {"kind", Quoted(KindName(f.kind))},
                   {"count", Number(f.count)}});
  };
  return Object({{"recordSize", Number(recordSize)}, {"fields", Array(fields, field)}});
}

std::string Description() {
  return Object({
      {"chart", Layout(kChartLayout, kChartRecordSize)},
      {"auto", Layout(kAutoLayout, kAutoRecordSize)},
      {"run", Object({{"headerRecords", Number(kHeaderRecords)},
                      {"chartsPerRun", Number(kChartsPerRun)},
                      {"autoFileName", Quoted(kAutoFileName)}})},
      {"chartTypes", Object({{"valuesCleared", Number(chart_type::kValuesCleared)},
                             {"clearedPoints", Number(chart_type::kClearedPoints)},
                             {"clearedTables", Array(chart_type::kClearedTables, Quoted)}})},
      {"houseSystems",
       Object({{"oppositeMidheaven", Number(house_system::kCusp4OppositeMidheaven)},
               {"oppositeMidheavenCusp", Number(house_system::kOppositeMidheavenCusp)}})},
      {"points", Object({{"ascendant", Number(chart_point::kAscendant)},
                         {"midheaven", Number(chart_point::kMidheaven)}})},
      {"real6", Object({{"significandBits", Number(kReal6SignificandBits)}})},
  });
}

const std::string& TheDescription() {
  static const std::string description = Description();
  return description;
}

}  // namespace
}  // namespace chart2auto

extern "C" {

// The JSON text above, and its size in bytes.
const char* Chart2autoLayouts() {
  return chart2auto::TheDescription().data();
}
size_t Chart2autoLayoutsSize() {
  return chart2auto::TheDescription().size();
}

// x reduced to one turn as the converter reduces an angle (NormalizeDegrees);
// NaN where the converter fails instead (a NaN or an infinite x).
double Chart2autoNormalizeDegrees(double x) {
  try {
    return chart2auto::NormalizeDegrees(x);
  } catch (const chart2auto::Exception&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

}  // extern "C"
