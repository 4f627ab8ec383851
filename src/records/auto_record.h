// The AUTO.DAT record: 484 bytes, packed with no filler, little-endian.
//
// Texts are counted texts (name, place and note in the OEM code page); every
// real is a six-byte real; the three codes are int16. The five groups of
// six-byte reals have slots numbered from 1.

#ifndef CHART2AUTO_RECORDS_AUTO_RECORD_H_
#define CHART2AUTO_RECORDS_AUTO_RECORD_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "records/byte_order.h"
#include "records/counted_text.h"
#include "records/layout.h"
#include "records/real6.h"

namespace chart2auto {

// clang-format off
inline constexpr FieldInfo kAutoLayout[] = {
    // name            offset  size  kind               count
    {"name",           0x000,  21,   FieldKind::kText,    20},
    {"dateText",       0x015,   9,   FieldKind::kText,     8},
    {"timeText",       0x01E,   7,   FieldKind::kText,     6},
    {"zoneText",       0x025,   4,   FieldKind::kText,     3},
    {"longitudeText",  0x029,   8,   FieldKind::kText,     7},
    {"longitudeSide",  0x031,   1,   FieldKind::kByte,     1},
    {"latitudeText",   0x032,   7,   FieldKind::kText,     6},
    {"latitudeSide",   0x039,   1,   FieldKind::kByte,     1},
    {"placeText",      0x03A,  21,   FieldKind::kText,    20},
    {"cusps",          0x04F,  36,   FieldKind::kReal6,    6},
    {"extraPoints",    0x073,  36,   FieldKind::kReal6,    6},
    {"longitudes",     0x097,  78,   FieldKind::kReal6,   13},
    {"valuesB",        0x0E5,  66,   FieldKind::kReal6,   11},
    {"valuesC",        0x127,  66,   FieldKind::kReal6,   11},
    {"julianDay",      0x169,   6,   FieldKind::kReal6,    1},
    {"auxReal2",       0x16F,   6,   FieldKind::kReal6,    1},
    {"auxReal1",       0x175,   6,   FieldKind::kReal6,    1},
    {"markerCode",     0x17B,   6,   FieldKind::kReal6,    1},
    {"auxReal3",       0x181,   6,   FieldKind::kReal6,    1},
    {"auxReal4",       0x187,   6,   FieldKind::kReal6,    1},
    {"chartType",      0x18D,   2,   FieldKind::kInt16,    1},
    {"chartVariant",   0x18F,   2,   FieldKind::kInt16,    1},
    {"houseSystem",    0x191,   2,   FieldKind::kInt16,    1},
    {"noteText",       0x193,  81,   FieldKind::kText,    80},
};
// clang-format on

inline constexpr size_t kAutoRecordSize = 484;
// The table is checked at compile time, so a mistyped offset or size stops the build instead of
// shifting fields in written files. The last row shows the end: noteText at 0x193 (403) plus 81
// bytes is 484.
static_assert(LayoutCoversRecord(kAutoLayout, kAutoRecordSize));
// Ties the table's size for one six-byte real to kReal6Size, the stride used by Real() and
// SlotOffset.
static_assert(SizeOfKind(FieldKind::kReal6, 1) == kReal6Size);

namespace auto_field {
// Offsets come from the table by name at compile time, so moving or resizing a row moves the
// constants with it; At("julianDay") is 0x169.
constexpr size_t At(std::string_view name) {
  return LayoutField(kAutoLayout, name).offset;
}
// For a text this is its capacity, one less than its size (name: 21 bytes, count 20); for a group
// of reals it is the number of slots.
constexpr size_t CountOf(std::string_view name) {
  return LayoutField(kAutoLayout, name).count;
}

// Each constant below is the table row of the same name, so the row, not these lines, is what to
// edit.
inline constexpr size_t kName = At("name");
inline constexpr size_t kDateText = At("dateText");
inline constexpr size_t kTimeText = At("timeText");
inline constexpr size_t kZoneText = At("zoneText");
inline constexpr size_t kLongitudeText = At("longitudeText");
inline constexpr size_t kLongitudeSide = At("longitudeSide");
inline constexpr size_t kLatitudeText = At("latitudeText");
inline constexpr size_t kLatitudeSide = At("latitudeSide");
inline constexpr size_t kPlaceText = At("placeText");
inline constexpr size_t kCusps = At("cusps");
inline constexpr size_t kExtraPoints = At("extraPoints");
inline constexpr size_t kLongitudes = At("longitudes");
inline constexpr size_t kValuesB = At("valuesB");
inline constexpr size_t kValuesC = At("valuesC");
inline constexpr size_t kJulianDay = At("julianDay");
inline constexpr size_t kAuxReal2 = At("auxReal2");
inline constexpr size_t kAuxReal1 = At("auxReal1");
inline constexpr size_t kMarkerCode = At("markerCode");
inline constexpr size_t kAuxReal3 = At("auxReal3");
inline constexpr size_t kAuxReal4 = At("auxReal4");
inline constexpr size_t kChartType = At("chartType");
inline constexpr size_t kChartVariant = At("chartVariant");
inline constexpr size_t kHouseSystem = At("houseSystem");
inline constexpr size_t kNoteText = At("noteText");

// Passed to AutoRecord::Text, which spans capacity + 1 bytes; noteText, capacity 80, covers 0x193
// through 0x1E3.
inline constexpr size_t kNameCapacity = CountOf("name");
inline constexpr size_t kDateTextCapacity = CountOf("dateText");
inline constexpr size_t kTimeTextCapacity = CountOf("timeText");
inline constexpr size_t kZoneTextCapacity = CountOf("zoneText");
inline constexpr size_t kLongitudeTextCapacity = CountOf("longitudeText");
inline constexpr size_t kLatitudeTextCapacity = CountOf("latitudeText");
inline constexpr size_t kPlaceTextCapacity = CountOf("placeText");
inline constexpr size_t kNoteTextCapacity = CountOf("noteText");

// Slot counts by group: 6, 6, 13, 11, 11, each equal to the row's size divided by six.
inline constexpr size_t kCuspSlots = CountOf("cusps");
inline constexpr size_t kExtraPointSlots = CountOf("extraPoints");
inline constexpr size_t kLongitudeSlots = CountOf("longitudes");
inline constexpr size_t kValuesBSlots = CountOf("valuesB");
inline constexpr size_t kValuesCSlots = CountOf("valuesC");
}  // namespace auto_field

// Slot k (1-based) of the six-byte-real group that starts at groupOffset.
constexpr size_t SlotOffset(size_t groupOffset, size_t k) {
  // k counts from 1. Example: SlotOffset(kLongitudes, 13) = 0x97 + 12 * 6 = 0xDF, whose six bytes
  // end at 0xE5, where valuesB starts.
  return groupOffset + (k - 1) * kReal6Size;
}

// One AUTO.DAT record as its byte image.
struct AutoRecord {
  // Value-initialized, so a new record is all zero bytes until fields are written.
  std::array<uint8_t, kAutoRecordSize> bytes{};

  // REQUIRES: offset names a six-byte real of the layout.
  std::span<uint8_t, kReal6Size> Real(size_t offset) {
    // The fixed extent puts the six-byte width in the type; writes through the span change the
    // record in place.
    return std::span(bytes).subspan(offset).first<kReal6Size>();
  }
  // Read-only counterpart for const records, with the same six-byte view.
  std::span<const uint8_t, kReal6Size> Real(size_t offset) const {
    return std::span(bytes).subspan(offset).first<kReal6Size>();
  }
  // REQUIRES: offset names a text field of the given capacity.
  TextField Text(size_t offset, size_t capacity) {
    // The span holds the length byte and exactly capacity characters, so writes through the
    // TextField cannot reach the next field; Text(kName, 20) covers 0x00 to 0x14.
    return TextField(std::span(bytes).subspan(offset, capacity + 1));
  }
  // Two's complement little-endian: bytes FF FF read as -1.
  int16_t Int16(size_t offset) const { return DecodeInt16(&bytes[offset]); }
  // Writes the low byte first, at offset, then the high byte.
  void SetInt16(size_t offset, int16_t value) { EncodeInt16(&bytes[offset], value); }
};

}  // namespace chart2auto

#endif  // CHART2AUTO_RECORDS_AUTO_RECORD_H_
