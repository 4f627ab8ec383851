// The chart record: 1304 bytes, little-endian, read whole from the chart file.
//
// Texts are counted texts in the ANSI code page; angles are doubles in
// degrees; flags are bytes, 0 off and anything else on. Cusps and points are
// numbered from 1. Ranges marked unused are never read by the converter.

#ifndef CHART2AUTO_RECORDS_CHART_RECORD_H_
#define CHART2AUTO_RECORDS_CHART_RECORD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "records/byte_order.h"
#include "records/counted_text.h"
#include "records/layout.h"

namespace chart2auto {

// clang-format off
inline constexpr FieldInfo kChartLayout[] = {
    // name            offset  size  kind               count
    {"name",           0x000,  21,   FieldKind::kText,    20},
    {"dateText",       0x015,  10,   FieldKind::kText,     9},
    {"timeText",       0x01F,   7,   FieldKind::kText,     6},
    {"zoneText",       0x026,   4,   FieldKind::kText,     3},
    {"longitudeText",  0x02A,   9,   FieldKind::kText,     8},
    {"longitudeSide",  0x033,   1,   FieldKind::kByte,     1},
    {"latitudeText",   0x034,   8,   FieldKind::kText,     7},
    {"latitudeSide",   0x03C,   1,   FieldKind::kByte,     1},
    {"placeText",      0x03D,  21,   FieldKind::kText,    20},
    {"noteText",       0x052,  86,   FieldKind::kText,    85},
    {"cusps",          0x0A8,  96,   FieldKind::kDouble,  12},
    {"pointLongitude", 0x108, 240,   FieldKind::kDouble,  30},
    {"pointValueB",    0x1F8, 240,   FieldKind::kDouble,  30},
    {"pointValueC",    0x2E8, 240,   FieldKind::kDouble,  30},
    {"unused1",        0x3D8,  88,   FieldKind::kUnused,  88},
    {"auxReal1",       0x430,   8,   FieldKind::kDouble,   1},
    {"unused2",        0x438,   8,   FieldKind::kUnused,   8},
    {"julianDay",      0x440,   8,   FieldKind::kDouble,   1},
    {"auxReal2",       0x448,   8,   FieldKind::kDouble,   1},
    {"unused3",        0x450,  16,   FieldKind::kUnused,  16},
    {"auxReal3",       0x460,   8,   FieldKind::kDouble,   1},
    {"auxReal4",       0x468,   8,   FieldKind::kDouble,   1},
    {"auxReal5",       0x470,   8,   FieldKind::kDouble,   1},
    {"unused4",        0x478,   8,   FieldKind::kUnused,   8},
    {"auxReal6",       0x480,   8,   FieldKind::kDouble,   1},
    {"chartType",      0x488,   4,   FieldKind::kInt32,    1},
    {"chartVariant",   0x48C,   4,   FieldKind::kInt32,    1},
    {"houseSystem",    0x490,   4,   FieldKind::kInt32,    1},
    {"auxInteger",     0x494,   4,   FieldKind::kInt32,    1},
    {"flag1",          0x498,   1,   FieldKind::kFlag,     1},
    {"flag2",          0x499,   1,   FieldKind::kFlag,     1},
    {"flag3",          0x49A,   1,   FieldKind::kFlag,     1},
    {"flag4",          0x49B,   1,   FieldKind::kFlag,     1},
    {"flag5",          0x49C,   1,   FieldKind::kFlag,     1},
    {"flag6",          0x49D,   1,   FieldKind::kFlag,     1},
    {"unused5",        0x49E, 122,   FieldKind::kUnused, 122},  // to the end of the record
};
// clang-format on

inline constexpr size_t kChartRecordSize = 1304;
// The last row, unused5 at 0x49E (1182) with 122 bytes, ends exactly at 1304, so the table runs to
// the record's end.
static_assert(LayoutCoversRecord(kChartLayout, kChartRecordSize));

namespace chart_field {
// Fixed at compile time from kChartLayout by name; At("cusps") is 0xA8.
constexpr size_t At(std::string_view name) {
  return LayoutField(kChartLayout, name).offset;
}

// Offsets for the unused ranges are named too, so that every row of the table has a constant, even
// though the converter never reads those ranges.
inline constexpr size_t kName = At("name");
inline constexpr size_t kDateText = At("dateText");
inline constexpr size_t kTimeText = At("timeText");
inline constexpr size_t kZoneText = At("zoneText");
inline constexpr size_t kLongitudeText = At("longitudeText");
inline constexpr size_t kLongitudeSide = At("longitudeSide");
inline constexpr size_t kLatitudeText = At("latitudeText");
inline constexpr size_t kLatitudeSide = At("latitudeSide");
inline constexpr size_t kPlaceText = At("placeText");
inline constexpr size_t kNoteText = At("noteText");
inline constexpr size_t kCusps = At("cusps");
inline constexpr size_t kPointLongitude = At("pointLongitude");
inline constexpr size_t kPointValueB = At("pointValueB");
inline constexpr size_t kPointValueC = At("pointValueC");
inline constexpr size_t kUnused1 = At("unused1");
inline constexpr size_t kAuxReal1 = At("auxReal1");
inline constexpr size_t kUnused2 = At("unused2");
inline constexpr size_t kJulianDay = At("julianDay");
inline constexpr size_t kAuxReal2 = At("auxReal2");
inline constexpr size_t kUnused3 = At("unused3");
inline constexpr size_t kAuxReal3 = At("auxReal3");
inline constexpr size_t kAuxReal4 = At("auxReal4");
inline constexpr size_t kAuxReal5 = At("auxReal5");
inline constexpr size_t kUnused4 = At("unused4");
inline constexpr size_t kAuxReal6 = At("auxReal6");
inline constexpr size_t kChartType = At("chartType");
inline constexpr size_t kChartVariant = At("chartVariant");
inline constexpr size_t kHouseSystem = At("houseSystem");
inline constexpr size_t kAuxInteger = At("auxInteger");
inline constexpr size_t kFlag1 = At("flag1");
inline constexpr size_t kFlag2 = At("flag2");
inline constexpr size_t kFlag3 = At("flag3");
inline constexpr size_t kFlag4 = At("flag4");
inline constexpr size_t kFlag5 = At("flag5");
inline constexpr size_t kFlag6 = At("flag6");
inline constexpr size_t kUnused5 = At("unused5");

// 12 cusps and 30 points. pointValueB and pointValueC also have 30 points each (240 bytes of
// doubles), which is why the helpers below share the 1..30 range.
inline constexpr size_t kCuspCount = LayoutField(kChartLayout, "cusps").count;
inline constexpr size_t kPointCount = LayoutField(kChartLayout, "pointLongitude").count;
}  // namespace chart_field

// REQUIRES: 1 <= n <= 12.
constexpr size_t CuspOffset(size_t n) {
  // Eight bytes per double: CuspOffset(12) = 0xA8 + 88 = 0x100, whose double ends at 0x108, where
  // pointLongitude starts.
  return chart_field::kCusps + (n - 1) * 8;
}
// REQUIRES: 1 <= n <= 30.
constexpr size_t PointLongitudeOffset(size_t n) {
  // Example: point 17, chart_point::kAscendant, lies at 0x108 + 16 * 8 = 0x188.
  return chart_field::kPointLongitude + (n - 1) * 8;
}
// Same 1..30 rule and stride as PointLongitudeOffset, from 0x1F8.
constexpr size_t PointValueBOffset(size_t n) {
  return chart_field::kPointValueB + (n - 1) * 8;
}
// Same again, from 0x2E8; point 18 lies at 0x2E8 + 136 = 0x370.
constexpr size_t PointValueCOffset(size_t n) {
  return chart_field::kPointValueC + (n - 1) * 8;
}

// One chart record as its byte image.
struct ChartRecord {
  // Value-initialized to zeros until the chart file's 1304 bytes are read into it.
  std::array<uint8_t, kChartRecordSize> bytes{};

  // Each code is read from the record's bytes on every call; nothing is cached, so a SetInt32
  // shows at once.
  int32_t chartType() const { return Int32(chart_field::kChartType); }
  int32_t chartVariant() const { return Int32(chart_field::kChartVariant); }
  int32_t houseSystem() const { return Int32(chart_field::kHouseSystem); }
  int32_t auxInteger() const { return Int32(chart_field::kAuxInteger); }

  // REQUIRES: the field lies inside the record (every named offset does).
  int32_t Int32(size_t offset) const { return DecodeInt32(&bytes[offset]); }
  // The raw 64 bits, for carrying a value over without reading it as a double.
  uint64_t DoubleBits(size_t offset) const { return DecodeFixed64(&bytes[offset]); }
  // Reads the eight bytes as an IEEE binary64 value, bit for bit.
  double Double(size_t offset) const { return DecodeDouble(&bytes[offset]); }
  // Returns the byte as stored, for fields such as the hemisphere sides.
  uint8_t Byte(size_t offset) const { return bytes[offset]; }
  // Any nonzero byte counts as on, so 0x02 reads as true.
  bool Flag(size_t offset) const { return bytes[offset] != 0; }
  // The text whose length byte lies at offset, bounded by the record's end.
  TextSource Text(size_t offset) const { return TextSource(ByteSpan(bytes).subspan(offset)); }

  // Stores the value as four little-endian bytes, low byte first.
  void SetInt32(size_t offset, int32_t value) { EncodeInt32(&bytes[offset], value); }
  // Writes the double's IEEE bits little-endian, like SetDoubleBits of its bit_cast.
  void SetDouble(size_t offset, double value) { EncodeDouble(&bytes[offset], value); }
  // Counterpart of DoubleBits: stores the 64 bits as given.
  void SetDoubleBits(size_t offset, uint64_t bits) { EncodeFixed64(&bytes[offset], bits); }
};

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_CHART_RECORD_H_
