/*
 * Describes every field of the chart and AUTO.DAT records as a table entry of name, offset, kind
 * and count, and fails the build unless each table's entries abut in offset order and end exactly
 * at the record size. SizeOf derives a field's bytes from its kind and count, and CoversRecord
 * walks a table with it. The lookups search a table linearly, by name or by an offset that falls
 * inside a field. For an offset inside a group of reals they also give a 1-based slot, which
 * FieldNameAt shows in brackets.
 */
#include "dump/record_fields.h"

#include <array>

#include "records/auto_record.h"
#include "records/chart_record.h"

namespace chart2auto {
namespace {

namespace cf = chart_field;
namespace af = auto_field;
using K = FieldKind;

// A text is a length byte followed by count character bytes, so a 20-character name takes 21
// bytes; doubles and kReal6 values scale with the slot count, while an unused range's count is
// already its size in bytes.
constexpr size_t SizeOf(const FieldInfo& field) {
  switch (field.kind) {
    case K::kText:
      return 1 + field.count;
    case K::kByte:
    case K::kFlag:
      return 1;
    case K::kInt16:
      return 2;
    case K::kInt32:
      return 4;
    case K::kDouble:
      return 8 * field.count;
    case K::kReal6:
      return kReal6Size * field.count;
    case K::kUnused:
      return field.count;
  }
  // Reached only for a value outside the listed enumerators.
  return 0;
}

template <size_t N>
constexpr bool CoversRecord(const std::array<FieldInfo, N>& fields, size_t recordSize) {
  // next is the offset where the following field must begin; a gap, an overlap or an entry out of
  // order fails at the first mismatch, and the sizes must then add up exactly to recordSize.
  size_t next = 0;
  for (const FieldInfo& field : fields) {
    if (field.offset != next) return false;
    next += SizeOf(field);
  }
  return next == recordSize;
}

// Counts are text capacities, slot counts of double groups, or byte sizes of unused ranges;
// offsets come from the chart_field constants, and the static_assert below checks that they line
// up with these sizes.
constexpr std::array kChartFields = {
    FieldInfo{"name", cf::kName, K::kText, 20},
    FieldInfo{"dateText", cf::kDateText, K::kText, 9},
    FieldInfo{"timeText", cf::kTimeText, K::kText, 6},
    FieldInfo{"zoneText", cf::kZoneText, K::kText, 3},
    FieldInfo{"longitudeText", cf::kLongitudeText, K::kText, 8},
    FieldInfo{"longitudeSide", cf::kLongitudeSide, K::kByte, 1},
    FieldInfo{"latitudeText", cf::kLatitudeText, K::kText, 7},
    FieldInfo{"latitudeSide", cf::kLatitudeSide, K::kByte, 1},
    FieldInfo{"placeText", cf::kPlaceText, K::kText, 20},
    FieldInfo{"noteText", cf::kNoteText, K::kText, 85},
    FieldInfo{"cusps", cf::kCusps, K::kDouble, cf::kCuspCount},
    FieldInfo{"pointLongitude", cf::kPointLongitude, K::kDouble, cf::kPointCount},
    FieldInfo{"pointValueB", cf::kPointValueB, K::kDouble, cf::kPointCount},
    FieldInfo{"pointValueC", cf::kPointValueC, K::kDouble, cf::kPointCount},
    FieldInfo{"unused1", cf::kUnused1, K::kUnused, 88},
    FieldInfo{"auxReal1", cf::kAuxReal1, K::kDouble, 1},
    FieldInfo{"unused2", cf::kUnused2, K::kUnused, 8},
    FieldInfo{"julianDay", cf::kJulianDay, K::kDouble, 1},
    FieldInfo{"auxReal2", cf::kAuxReal2, K::kDouble, 1},
    FieldInfo{"unused3", cf::kUnused3, K::kUnused, 16},
    FieldInfo{"auxReal3", cf::kAuxReal3, K::kDouble, 1},
    FieldInfo{"auxReal4", cf::kAuxReal4, K::kDouble, 1},
    FieldInfo{"auxReal5", cf::kAuxReal5, K::kDouble, 1},
    FieldInfo{"unused4", cf::kUnused4, K::kUnused, 8},
    FieldInfo{"auxReal6", cf::kAuxReal6, K::kDouble, 1},
    FieldInfo{"chartType", cf::kChartType, K::kInt32, 1},
    FieldInfo{"chartVariant", cf::kChartVariant, K::kInt32, 1},
    FieldInfo{"houseSystem", cf::kHouseSystem, K::kInt32, 1},
    FieldInfo{"auxInteger", cf::kAuxInteger, K::kInt32, 1},
    FieldInfo{"flag1", cf::kFlag1, K::kFlag, 1},
    FieldInfo{"flag2", cf::kFlag2, K::kFlag, 1},
    FieldInfo{"flag3", cf::kFlag3, K::kFlag, 1},
    FieldInfo{"flag4", cf::kFlag4, K::kFlag, 1},
    FieldInfo{"flag5", cf::kFlag5, K::kFlag, 1},
    FieldInfo{"flag6", cf::kFlag6, K::kFlag, 1},
    FieldInfo{"unused5", cf::kUnused5, K::kUnused, 122},
};
// Compiling stops here if an edited chart entry leaves a gap or overlap or the total differs from
// kChartRecordSize.
static_assert(CoversRecord(kChartFields, kChartRecordSize));

// Unlike the chart layout, reals here are kReal6 values, the integers are 16-bit, and noteText
// comes last.
constexpr std::array kAutoFields = {
    FieldInfo{"name", af::kName, K::kText, af::kNameCapacity},
    FieldInfo{"dateText", af::kDateText, K::kText, af::kDateTextCapacity},
    FieldInfo{"timeText", af::kTimeText, K::kText, af::kTimeTextCapacity},
    FieldInfo{"zoneText", af::kZoneText, K::kText, af::kZoneTextCapacity},
    FieldInfo{"longitudeText", af::kLongitudeText, K::kText, af::kLongitudeTextCapacity},
    FieldInfo{"longitudeSide", af::kLongitudeSide, K::kByte, 1},
    FieldInfo{"latitudeText", af::kLatitudeText, K::kText, af::kLatitudeTextCapacity},
    FieldInfo{"latitudeSide", af::kLatitudeSide, K::kByte, 1},
    FieldInfo{"placeText", af::kPlaceText, K::kText, af::kPlaceTextCapacity},
    FieldInfo{"cusps", af::kCusps, K::kReal6, af::kCuspSlots},
    FieldInfo{"extraPoints", af::kExtraPoints, K::kReal6, af::kExtraPointSlots},
    FieldInfo{"longitudes", af::kLongitudes, K::kReal6, af::kLongitudeSlots},
    FieldInfo{"valuesB", af::kValuesB, K::kReal6, af::kValuesBSlots},
    FieldInfo{"valuesC", af::kValuesC, K::kReal6, af::kValuesCSlots},
    FieldInfo{"julianDay", af::kJulianDay, K::kReal6, 1},
    FieldInfo{"auxReal2", af::kAuxReal2, K::kReal6, 1},
    FieldInfo{"auxReal1", af::kAuxReal1, K::kReal6, 1},
    FieldInfo{"markerCode", af::kMarkerCode, K::kReal6, 1},
    FieldInfo{"auxReal3", af::kAuxReal3, K::kReal6, 1},
    FieldInfo{"auxReal4", af::kAuxReal4, K::kReal6, 1},
    FieldInfo{"chartType", af::kChartType, K::kInt16, 1},
    FieldInfo{"chartVariant", af::kChartVariant, K::kInt16, 1},
    FieldInfo{"houseSystem", af::kHouseSystem, K::kInt16, 1},
    FieldInfo{"noteText", af::kNoteText, K::kText, af::kNoteTextCapacity},
};
// Compiling stops here under the same rule, checked against kAutoRecordSize.
static_assert(CoversRecord(kAutoFields, kAutoRecordSize));

// Only a double or kReal6 field with more than one slot gets a bracketed slot number; a single
// value such as julianDay does not.
bool IsGroup(const FieldInfo& field) {
  return (field.kind == K::kDouble || field.kind == K::kReal6) && field.count > 1;
}

}  // namespace

size_t FieldSize(const FieldInfo& field) {
  return SizeOf(field);
}

std::span<const FieldInfo> ChartFields() {
  return kChartFields;
}
std::span<const FieldInfo> AutoFields() {
  return kAutoFields;
}

// Linear search by exact name; a name that is not present gives the first entry instead of
// failing, hence the header's requirement.
const FieldInfo& FieldNamed(std::span<const FieldInfo> fields, std::string_view name) {
  for (const FieldInfo& field : fields) {
    if (field.name == name) return field;
  }
  return fields.front();
}

// Each field covers the half-open range from its offset to offset plus its size. In a group the
// slot is the distance into the field divided by one slot's size, plus one: 20 bytes into the
// chart's cusps lands in slot 1 + 20 / 8 = 3. An offset beyond every field gives the empty
// FieldSlot.
FieldSlot FindField(std::span<const FieldInfo> fields, size_t offset) {
  for (const FieldInfo& field : fields) {
    if (offset < field.offset || offset >= field.offset + SizeOf(field)) continue;
    if (!IsGroup(field)) return {&field, 1};
    return {&field, 1 + (offset - field.offset) / (SizeOf(field) / field.count)};
  }
  return {};
}

std::string FieldNameAt(std::span<const FieldInfo> fields, size_t offset) {
  const FieldSlot found = FindField(fields, offset);
  // For the example above, "cusps[3]".
  if (found.field == nullptr) return "?";
  if (!IsGroup(*found.field)) return found.field->name;
  return std::string(found.field->name) + "[" + std::to_string(found.slot) + "]";
}

}  // namespace chart2auto
